#include "tools/testers/test_controller.h"

#include "core/save/data_controller.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace Vexlo
{

void TestController::OnEventRaise(std::string_view gameEvent, const EventParam&)
{
    if (gameEvent == EventList::NONE)
        Log::Info("event none");
}

void TestController::BehaviourUpdate(float)
{
    // While the testers' panel has the input, a space is part of a search.
    if (!Input::WasKeyPressed(Key::Space) || !EventSystem::enabled())
        return;
    Log::Info("Reload Scene");
    // The new scene reads the records from the store.
    dataController().SaveData();
    Tween::KillAll();
    Scene::Load(m_BuildScene);
}

} // namespace Vexlo
