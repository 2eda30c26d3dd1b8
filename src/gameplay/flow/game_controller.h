#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// The flow from level to level: it starts play when the loading screen closes, starts a level on NEW_GAME, and
// settles every result. Showing the result is `UIController`'s work, and a life is taken only when the player gives up.
class GameController : public Controller, public IEventListener, public IEventAwake, public IEventStart
{
public:
    // For the testers: wins level after level by itself, with bombs made harmless.
    void StartDebug();

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    // The game wants one finger only, which is all that `Input` ever reports.
    void BehaviourAwake() override {}
    void BehaviourStart() override;

private:
    void InitGameplay();
    void OnNewGame();
    void OnLevelWin();
    void OnLevelLose();
    void OnGameOver();
    Routine IEDebug();

    // The analytics: game_controller_events.cpp
    void PushPlayLevelEvent();
    void PushFirstPlay(int level);
    void PushResultEvents(bool isWin);
    void PushInterstitialCount(const Payload& count);

    // The levels and the interstitial counts for which an attribution event is configured.
    std::vector<int> m_ListLevelAdjust;
    std::vector<int> m_ListLevelFirstTimeAdjust;
    std::vector<int> ListEventInterAdjust;
    bool m_IsDebugging = false;
    bool m_IsWinLevel = false;
};

} // namespace Vexlo
