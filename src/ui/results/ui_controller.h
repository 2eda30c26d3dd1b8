#pragma once

#include "core/lifecycle/controller.h"
#include "gameplay/level/level_type.h"

namespace Vexlo
{

// Turns the result of a level into the win or the lose screen.
class UIController final : public Controller, public IEventAwake, public IEventStart, public IEventListener
{
public:
    void OnTutorialStartGame(SceneObject& hole);

    void BehaviourAwake() override {}
    void BehaviourStart() override {}
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

private:
    void OnLevelWin(LevelType levelType);
    void OnLevelLose(LoseReason reason);
};

} // namespace Vexlo
