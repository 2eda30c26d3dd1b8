#include "core/modules/log_viewer.h"

#include "core/modules/cheat_code.h"
#include "engine/canvas/event_system.h"

namespace Vexlo
{
namespace
{

constexpr float kHeaderHeight = 120.f;

} // namespace

void LogViewer::OnGui()
{
    // In every frame, as a tap in a corner makes the testers' panel switch it on again.
    EventSystem::SetEnabled(false);

    const float top = topOffset * Gui::height();
    Gui::Fill({0.f, top, Gui::kWidth, kHeaderHeight}, kBlack);
    m_View.Draw({0.f, top + kHeaderHeight, Gui::kWidth, Gui::height() - top - kHeaderHeight});
    if (Gui::Button({20.f, top + 20.f, 200.f, kHeaderHeight - 40.f}, "Close"))
        object().SetActive(false);
}

void LogViewer::OnDisable()
{
    // The panel may have been opened over the viewer, and then keeps the input.
    const CheatCode* panel = object().GetInParent<CheatCode>();
    EventSystem::SetEnabled(!panel || panel->showCheatCodeState() == CheatCode::ShowCheatCodeState::Hide);
}

} // namespace Vexlo
