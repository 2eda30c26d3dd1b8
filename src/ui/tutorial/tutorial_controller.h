#pragma once

#include "core/events/event_yield_wait.h"
#include "core/lifecycle/controller.h"

#include <map>

namespace Vexlo
{

// Decides at the start of each level which tutorial runs. It must hear a new game after the game flow does: the flow
// ends by resuming the level, which would undo a helper tutorial's pause.
class TutorialController : public Controller, public IEventAwake, public IEventStart, public IEventListener
{
public:
    void OnNewGame();
    // Ends when that event is next raised on the controller bus. An earlier wait for the same event never ends.
    std::shared_ptr<EventYieldWait> WaitForEvent(std::string gameEvent);
    // The pattern for a tutorial that is a script of events.
    Routine IEnumTemplateTutorial();

    void BehaviourAwake() override {}
    void BehaviourStart() override {}
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

private:
    std::map<std::string, std::shared_ptr<EventYieldWait>, std::less<>> m_DictYieldWait;
};

} // namespace Vexlo
