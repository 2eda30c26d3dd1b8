#pragma once

#include "core/lifecycle/controller.h"
#include "engine/math/shapes.h"
#include "gameplay/config/helper_id.h"
#include "gameplay/level/level_data.h"

namespace Vexlo
{

class BaseItem;
class BombItem;
class Hole;
class SpecialObject;
enum class MagicPouchBoosterType;
struct CollectItemData;
struct LevelDataSO;
struct MagicPouchBooster;
struct MapData;
struct SpawnBoosterEventData;
struct UseBoosterEventData;
struct UserUseHelper;

struct ILevelController
{
    virtual void Dispose() = 0;
    virtual void LoadLevel(int level) = 0;
    virtual void StartPlay() = 0;
    virtual const LevelData& GetLevelData() const = 0;
    virtual Hole& GetHolePlayer() const = 0;
};

// REVIVE_GAME travels without it.
struct ReviveGameData
{};

// Runs one level at a time: builds it, turns what the hole swallows into experience and progress, applies the
// helpers, and says on the controller bus when the level is won or lost. `GameController` settles the result.
class LevelController : public Group, public ILevelController
{
public:
    enum class State
    {
        None,
        Begin,
        Play,
        Win,
        Lose
    };
    using Items = std::vector<Ref<BaseItem>>;

    Ref<Hole> playerHole;
    Ref<SceneObject> levelObjectHolder; // The parent of the ground.
    Ref<SceneObject> allItemHolder;     // The parent of everything that can be swallowed.

    void Dispose() override;
    // A missing or malformed level is logged and nothing is built: see `isLoaded`.
    void LoadLevel(int level) override;
    void StartPlay() override;
    bool isLoaded() const { return m_IsLoaded; }

    const LevelData& GetLevelData() const override { return m_CurrentLevelData; }
    Hole& GetHolePlayer() const override { return *playerHole; }
    // The handles of swallowed items go empty.
    const Items& GetAllItems() const { return m_AllItems; }
    SceneObject& GetLevelObjectHolder() const { return *levelObjectHolder; }
    SceneObject& GetAllItemHolder() const { return *allItemHolder; }
    // Round the ground of the loaded level.
    const Bounds& groundBounds() const { return m_GroundBounds; }
    void SetUpStartHolePosition(const Vec3& position);

    State CurrentState() const { return m_CurrentState; }
    bool IsInResultState() const { return m_CurrentState == State::Win || m_CurrentState == State::Lose; }
    void ChangeState(State newState);
    bool IsShowEnding() const { return _isShowEnding; }
    void SetIsShowEnding(bool isShowEnding) { _isShowEnding = isShowEnding; }

    bool IsObjectiveItem(std::string_view id) const;
    bool IsLevelComplete() const;
    static bool IsBomb(std::string_view id);
    static bool IsCoin(std::string_view id);
    static bool IsSpecialObject(std::string_view id);

private:
    // Seconds left of a helper that runs on the hole; nothing while it is off.
    using Countdown = std::optional<float>;

    // Loading and state: level_controller.cpp
    void OnEnable() override;
    void OnDisable() override;
    void Reset();
    void Build(const LevelDataSO& asset, const MapData& ground);
    bool HasTreasures() const;
    void SearchAllObjectiveItems(const Items& items);
    void ExitOldState() {}
    void EnterNewState();
    void SetPaused(bool isPaused);

    // Collecting and results: level_controller_results.cpp
    void OnCollectItem(const Payload& payload);
    void CollectBomb();
    void CollectObjectiveItem(const CollectItemData& data);
    void CollectCoin(const CollectItemData& data);
    void CollectSpecialObject(const CollectItemData& data);
    void CollectNormalItem(const CollectItemData& data);
    void WinByObjectives();
    void OnLevelTimeOut();
    void ReviveGame();

    // Helpers and boosters: level_controller_helpers.cpp
    void OnUpdate() override;
    void CountDown(Countdown& countdown, HelperId helper, void (Hole::*stop)());
    void OnUserUseHelper(const UserUseHelper& use);
    void TurnOnCompass();
    void OnUseBooster(const UseBoosterEventData& use);
    void OnCollectedBoosterItem(const MagicPouchBooster& booster);
    void OnSpawnBoosterItems(const SpawnBoosterEventData& data);
    Items SpawnBoosterItem(const SpawnBoosterEventData& data, MagicPouchBoosterType type);
    Vec3 FindPickupLanding() const;
    static Vec3 GetRandomPositionInCircle(const Vec3& center, float radius, float minDistanceFromCenter);

    bool _isShowEnding = false;
    bool m_IsLoaded = false;
    bool m_IsGameplayPause = false;
    State m_CurrentState = State::None;
    LevelData m_CurrentLevelData;
    Bounds m_GroundBounds;
    Countdown m_MagnetHelperCoolDown;
    Countdown m_ScaleUpHelperCoolDown;
    int m_Level = 0; // The player's level, not the asset's number.
    std::shared_ptr<LevelDataSO> m_CurrentLevelDataSO;
    Items m_ObjectiveItems;
    Items m_AllItems;
    Items m_AllBoosters;
    std::vector<Ref<BombItem>> m_AllBombs;
    std::vector<Ref<SpecialObject>> m_AllSpecialObjects;
};

} // namespace Vexlo
