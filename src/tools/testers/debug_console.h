#pragma once

#include "core/modules/log_view.h"

namespace Vexlo
{

// Shows the log in a strip across the screen while the game goes on, for as long as its object is on.
class DebugConsole : public Component
{
private:
    // Shares of the screen's height: below the head-up display, and above the thumb.
    static constexpr float kTop = 0.22f;
    static constexpr float kHeight = 0.2f;

    void OnGui() override { m_View.Draw({0.f, kTop * Gui::height(), Gui::kWidth, kHeight * Gui::height()}); }

    LogView m_View;
};

} // namespace Vexlo
