/*
 * Checks for its key in the update of each frame and holds the function that builds the scene.
 * That function is passed on at every reload, so it must bear being called more than once.
 */
#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// For developers: the Space key loads the scene again.
class TestController : public Controller,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventUpdate
{
public:
    explicit TestController(std::function<void()> buildScene) : m_BuildScene(std::move(buildScene)) {}

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
    void BehaviourUpdate(float deltaTime) override;

private:
    std::function<void()> m_BuildScene;
};

} // namespace Vexlo
