#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// Fills the testers' panel with the game's own entries and reports its use. In the editor the arrow keys step
// through the levels.
class CheatCodeController : public Controller,
                            public IEventListener,
                            public IEventAwake,
                            public IEventStart,
                            public IEventUpdate
{
public:
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;

    // Replaces the level by a grid of the item kinds from `start` up to, not including, `end`.
    static void SpawnObjectForDebug(int start, int end);
    static void SetLevelDebug1() { SpawnObjectForDebug(0, 100); }
    static void SetLevelDebug2() { SpawnObjectForDebug(100, 200); }
    static void SetLevelDebug3() { SpawnObjectForDebug(200, 300); }
    static void SetLevelDebug4() { SpawnObjectForDebug(300, 400); }
    static void SetLevelDebug5() { SpawnObjectForDebug(400, std::numeric_limits<int>::max()); }

private:
    void AddPlayerEntries();
    void AddLevelEntries();
    void AddGameEntries();
    void ReportPanelState();
};

} // namespace Vexlo
