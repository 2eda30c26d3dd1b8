#pragma once

#include "core/prelude.h"
#include "core/services/modules/save_log.h"
#include "engine/gui/gui.h"

namespace Vexlo
{

// The recent log as a scrolling list in the testers' GUI, the newest line first.
class LogView
{
public:
    void Draw(const Gui::Box& box);

private:
    SaveLog m_Log;
    float m_Scroll = 0.f;
    float m_ContentHeight = 0.f;
};

} // namespace Vexlo
