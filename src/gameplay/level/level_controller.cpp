/*
 * Builds a level into the scene, clears it away, and keeps the state and the pause flag that the
 * running level goes by. LoadLevel fetches the asset and its ground, Build fills the two holders,
 * and the loaded events go out last. StartPlay comes after that, when the items are switched on
 * and the state becomes Play. Dispose serves both as the end of a level and as the clean-up after
 * a failed load, so it must cope with one that is half built.
 */
#include "gameplay/level/level_controller.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "engine/physics/physics.h"
#include "engine/scene/object_pool.h"
#include "gameplay/helpers/helper_events.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/base_item.h"
#include "gameplay/level/event_level_load.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_data_so.h"
#include "gameplay/level/level_helper.h"
#include "gameplay/level/start_tutorial_data.h"
#include "progression/pouch/magic_pouch_config.h"
#include "progression/treasure_hunt/treasure_hunt_controller.h"

namespace Vexlo
{
namespace
{

namespace Events = EventList::GamePlay;

void RecycleChildren(SceneObject& holder)
{
    // The walk goes over a copy, so it does not depend on what recycling does to the holder's own
    // list.
    const std::vector<SceneObject*> children = holder.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        ObjectPool::Recycle(**child);
}

MapData ReadGround(const LevelDataSO& asset)
{
    if (std::optional<MapData> ground = asset.GetMapData())
        return std::move(*ground);
    // Completes the message in LoadLevel, which logs the level and its path before this text.
    throw std::runtime_error("it has no ground");
}

} // namespace

void LevelController::OnEnable()
{
    using EventDispatcher::RegisterListener;
    RegisterListener(this, Events::TIMER_TIME_OUT, &LevelController::OnLevelTimeOut);
    RegisterListener(this, Events::COLLECT_ITEM, &LevelController::OnCollectItem);
    RegisterListener(this, Events::USER_USE_HELPER, &LevelController::OnUserUseHelper);
    RegisterListener(this, Events::PAUSE_GAME, [this] { SetPaused(true); });
    RegisterListener(this, Events::RESUME_GAME, [this] { SetPaused(false); });
    RegisterListener(this, Events::REVIVE_GAME, &LevelController::ReviveGame);
    RegisterListener(this, Events::USE_BOOSTER, &LevelController::OnUseBooster);
    RegisterListener(this, Events::ON_BOOSTER_COLLECTED, &LevelController::OnCollectedBoosterItem);
    RegisterListener(this, Events::SPAWN_BOOSTER_ITEM, &LevelController::OnSpawnBoosterItems);
}

void LevelController::OnDisable()
{
    // The two pause lambdas were registered under this owner as well, so one call covers them.
    EventDispatcher::UnregisterAll(this);
}

void LevelController::Dispose()
{
    RecycleChildren(*levelObjectHolder);
    RecycleChildren(*allItemHolder);
    m_IsLoaded = false;
    ChangeState(State::None);
    // Or, after a quit from the pause popup, the next level's bombs would hang in the air behind the home screen.
    SetPaused(false);
}

void LevelController::LoadLevel(int level)
{
    m_Level = level;
    const LevelConfig& levels = *config().levelConfig;
    try
    {
        m_CurrentLevelDataSO = levels.GetLevelDataSO(level);
        if (!m_CurrentLevelDataSO)
            return Log::Error("Level Data is null");
        // ReadGround runs before Build is entered, so a level without a ground fails before
        // anything is reset or spawned.
        Build(*m_CurrentLevelDataSO, ReadGround(*m_CurrentLevelDataSO));
    }
    catch (const std::exception& error)
    {
        // Build may have thrown with some items already spawned, and they would otherwise stay in
        // the holders.
        Dispose();
        return Log::Error("Level {} ({}) cannot be loaded: {}", level, levels.GetLevelPath(level), error.what());
    }
    // Set before the events, so that a listener that asks isLoaded gets true.
    m_IsLoaded = true;
    EventDispatcher::RaiseEvent(Events::ON_LEVEL_LOADED, EventLevelLoad{m_CurrentLevelDataSO->theme, m_AllItems});
    EventDispatcher::RaiseEvent(Events::ON_LEVEL_DEBUG_LOADED);
}

void LevelController::Build(const LevelDataSO& asset, const MapData& ground)
{
    Reset();
    m_AllItems = LevelHelper::SpawnAllItem(asset.levelSpawnData.listItemSpawns, *allItemHolder, game().itemVersion);
    if (!game().isUsingGroundExtend)
        LevelHelper::SpawnMap(ground, *levelObjectHolder);
    // Taken from the map data and not from spawned objects, so the bounds are there even when
    // SpawnMap is skipped.
    m_GroundBounds = ground.ComputeBounds();
    // Needs the items from above, as bombs can be dropped beside them.
    m_AllBombs = LevelHelper::SpawnAllBomb(asset, m_AllItems, *allItemHolder);
    // Must come before HasTreasures, which reads the level type from it; otherwise the type of the
    // level before would decide.
    m_CurrentLevelData = LevelHelper::CreateLevelData(asset, m_Level);
    if (HasTreasures())
        m_AllSpecialObjects = LevelHelper::SpawnAllSpecialObject(m_AllItems, *allItemHolder, m_Level);

    SetUpStartHolePosition(asset.mapCenter);
    SearchAllObjectiveItems(m_AllItems);
    playerHole->HideLevelText();
}

void LevelController::Reset()
{
    // A countdown left over from the last level would run out in the new one and raise
    // COMPLETE_HELPER for a helper that nobody started there.
    m_MagnetHelperCoolDown.reset();
    m_ScaleUpHelperCoolDown.reset();
    _isShowEnding = false;
    playerHole->StopScaleByHelper();
    playerHole->StopMagnetHelper();
    playerHole->Reset();
}

bool LevelController::HasTreasures() const
{
    return m_CurrentLevelData.levelType != LevelType::Coin && treasureHuntController().WantsTreasures();
}

void LevelController::SearchAllObjectiveItems(const Items& items)
{
    m_ObjectiveItems.clear();
    // Keeps every matching item and not one for each objective, since TurnOnCompass hands on all
    // those that are still in play.
    for (const Ref<BaseItem>& item : items)
        if (IsObjectiveItem(item->GetItemId()))
            m_ObjectiveItems.push_back(item);
}

void LevelController::SetUpStartHolePosition(const Vec3& position)
{
    playerHole->SetPosition(position);
}

void LevelController::StartPlay()
{
    allItemHolder->SetActive(true);
    playerHole->ShowLevelText();
    ChangeState(State::Play);
    // Raised after the change of state, so the tutorial's listeners find the level in Play.
    if (playerData().level == 1)
        EventDispatcher::RaiseEvent(Events::START_TUTORIAL, StartTutorialData{playerHole->object()});
}

void LevelController::ChangeState(State newState)
{
    // Entering the current state again does nothing, so a second StartPlay during Play does not
    // lift a pause.
    if (newState == m_CurrentState)
        return;
    ExitOldState();
    m_CurrentState = newState;
    EnterNewState();
}

void LevelController::EnterNewState()
{
    // Lets OnUpdate count down again. This clears the flag alone; the physics switch is set in
    // SetPaused.
    if (m_CurrentState == State::Play)
        m_IsGameplayPause = false;
}

void LevelController::SetPaused(bool isPaused)
{
    // The flag holds back the helper countdowns and the physics switch holds the bodies still.
    // Setting one without the other would let helper time run out in a frozen level, or items fall
    // during a pause.
    m_IsGameplayPause = isPaused;
    Physics::SetAutoSimulation(!isPaused);
}

} // namespace Vexlo
