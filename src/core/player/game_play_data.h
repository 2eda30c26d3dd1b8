#pragma once

#include "core/registry/base_behaviour.h"

namespace Vexlo
{

// How many of one thing were collected in the current level.
struct LevelAchievementData
{
    static constexpr std::string_view ID_COIN = "coin";

    std::string id;
    int number = 0;
};

// The play record: the rules of the player's lives, and the counts of the current level.
class GamePlayData : public _BaseBehaviour
{
public:
    // When play begins: charges a level that was left unfinished, then adds the lives that came back meanwhile.
    void Init() { LoadLivesToPlayData(); }
    void LoadLivesToPlayData();

    // Leaving in the middle of a level costs a life at the next start, unless the player comes back first.
    void OnPauseApp(bool pause) { LivesToPlayPauseApp(pause); }
    void OnQuitApp() { LivesToPlayPauseApp(true); }

    bool HasInfiniteLife() const;
    void DecreaseLivesToPlay();

    void AddAchievementItem(std::string_view id, int number);
    int GetAchievementItemCount(std::string_view id) const;
    void ClearAchievements() { m_AchievementData.clear(); }

    void OnVictory() {}

private:
    void OnUpdate() override;
    void LivesToPlayPauseApp(bool pause);

    bool _initialized = false;
    std::vector<LevelAchievementData> m_AchievementData;
};

} // namespace Vexlo
