#pragma once

#include "core/modules/log_view.h"

namespace Vexlo
{

// Covers the game with its log until it is closed. It listens from the start, also while it is switched off.
class LogViewer : public Component
{
public:
    // The share of the screen's height that is kept free above it.
    float topOffset = 0.f;

    void Show() { object().SetActive(true); }

private:
    void OnGui() override;
    void OnDisable() override;

    LogView m_View;
};

} // namespace Vexlo
