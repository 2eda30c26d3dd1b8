/*
 * Sets a progression feature up once, as soon as it has started and its switch is on. The start,
 * the update and `Loaded` lead into one guarded step, which loads the record, adds the testers'
 * entries and asks for a save.
 */
#include "progression/rewards/progress_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/cheat_code.h"
#include "core/modules/module_controller.h"

namespace Vexlo
{

namespace
{

// A chest works through its tiers one by one, so billions would stall the game.
constexpr int kLargestEntry = 1'000'000;

} // namespace

void ProgressController::BehaviourStart()
{
    m_HasStarted = true;
    SetUpIfSwitchedOn();
}

void ProgressController::SetUpIfSwitchedOn()
{
    if (!m_HasStarted || m_IsSetUp || !IsSwitchedOn())
        return;
    // Set before InitData, so that a call to `Loaded` during the setup cannot start it again.
    m_IsSetUp = true;
    InitData();
    AddCheatCode();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void ProgressController::AddNumberEntry(std::string label, int preset, std::string_view eventName)
{
    // The entry outlives this call, so it keeps its own copy of the name.
    const auto raise = [name = std::string(eventName)](CheatCodeParam& entry) {
        const int number = entry.IntInput();
        // Both ends are allowed: 1000000 is raised, 1000001 throws and raises nothing.
        if (number < -kLargestEntry || number > kLargestEntry)
            throw std::invalid_argument(fmt::format("{} is further than {} from 0", number, kLargestEntry));
        EventDispatcher::RaiseEvent(name, number);
    };
    ModuleController::cheatCode().AddCheatCodeButtonWithInput(std::move(label), {this, raise}, {preset});
}

} // namespace Vexlo
