/*
 * Builds a tiny level in memory and plays it in the real game, so that a test can control what
 * lies on the floor and how long it lasts. Play has to come first: it starts the game if it is not
 * running, makes the given asset the whole level list and enters it. After that a test either
 * moves the hole over an item or raises the collect event by itself, and reads the outcome from
 * the level controller and the timer.
 */
#include "gameplay/level/level_test.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/level/level_config.h"
#include "gameplay/timer/gameplay_timer.h"
#include "support/harness/bot/autoplay.h"

namespace Vexlo
{

LevelDataSO LevelTest::TwoBerries()
{
    LevelDataSO level;
    level.mapData = TextAsset::FromText(R"({"GroundJson":{"elts":{"G":[{"p":{},"s":{"x":40,"y":40}}]}}})");
    level.listObjectives = {{kBerry, 2}};
    level.time = 20;
    level.theme = "Grass";
    Place(level, kBerry, kFirstBerry);
    Place(level, kBerry, kSecondBerry);
    return level;
}

void LevelTest::Place(LevelDataSO& level, const std::string& id, const Vec3& position)
{
    ItemSpawnData placed;
    placed.p = position;
    level.levelSpawnData.listItemSpawns.push_back({id, {placed}});
}

void LevelTest::Play(const LevelDataSO& asset)
{
    if (!isRunning())
        Start();
    // With a single entry in the list and the loop starting at 1, level number 33 lands on this
    // asset too.
    config().levelConfig->listLevelDatas = {AssetRef<LevelDataSO>(asset)};
    config().levelConfig->startLoopLevel = 1;
    game().enableTreasureHunt = false; // Its treasures would land on the berries.
    StartLevel(*this, kLevel);
    Wait(0.5f);
}

void LevelTest::Nudge()
{
    Drag({0.f, -60.f}, 0.1f);
}

void LevelTest::SwallowAt(const Vec3& position)
{
    level().playerHole->SetPosition(position);
    Wait(1.f);
}

void LevelTest::Report(const std::string& itemId, int xp)
{
    CollectItemData data;
    data.itemID = itemId;
    data.xp = xp;
    // Raises the event alone, so the placed berries are not touched here.
    EventDispatcher::RaiseEvent(EventList::GamePlay::COLLECT_ITEM, data);
}

LevelController& LevelTest::level()
{
    return *gamePlay().levelController;
}

GameplayTimer& LevelTest::timer()
{
    return *Scene::Find<GameplayTimer>(Search::IncludeInactive);
}

} // namespace Vexlo
