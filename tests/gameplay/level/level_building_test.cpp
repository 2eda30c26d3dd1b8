/*
 * Loads levels from data built in the test and checks what ends up in the item holder, or how a
 * level that cannot be loaded is turned away. Play starts a level through the game, while Layout
 * loads it again and writes its items down as text, so that two loads can be compared as strings.
 * Bombs and special objects are counted by component, since both are added to the level on top of
 * the items its data lists.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"
#include "engine/records/serialize.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_test.h"
#include "progression/treasure_hunt/special_object.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"

namespace Vexlo
{
namespace
{

using testing::Contains;
using testing::HasSubstr;

class LevelBuilding : public LevelTest
{
protected:
    static LevelDataSO Orchard(int berries, int bombs)
    {
        LevelDataSO level = TwoBerries();
        // TwoBerries already brings two berries, so counting starts at 2: the first extra berry
        // stands at x -9 and the next ones 3 apart. With 2 berries asked for, none is added.
        for (int i = 2; i < berries; ++i)
            Place(level, kBerry, {-15.f + 3.f * i, 0.f, 12.f});
        level.levelBoomData = LevelBoomData{bombs, 0.8f, 1.2f, 7, 11, false, {}};
        return level;
    }

    // Of a level that has just been loaded, before anything has moved.
    static std::string Layout()
    {
        gamePlay().SetNewLevel(kLevel);
        std::string text;
        for (const SceneObject* item : level().allItemHolder->children())
            text += fmt::format("{} {} {} {}\n", item->name(), ToJsonText(item->position()), item->localScale().x,
                                item->layer());
        return text;
    }

    template <class T>
    static size_t Count()
    {
        return level().allItemHolder->GetAllInChildren<T>().size();
    }
};

TEST_F(LevelBuilding, LevelPlayedAgainIsTheSameLevel)
{
    Play(Orchard(10, 3));
    game().enableTreasureHunt = true;
    const std::string first = Layout();
    EXPECT_EQ(Count<BombItem>(), 3u);
    EXPECT_GE(Count<SpecialObject>(), 3u);

    // Changes the level between the two layouts. Immortality keeps a swallowed bomb from ending
    // it, and the berry takes the objective from 2 to 1. The reload has to undo this, so play must
    // not write into the level's own data, and the drops have to land in the same places again.
    game().isImmortal = true;
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    level().playerHole->AddXp(100);
    SwallowAt(kFirstBerry);
    ASSERT_EQ(level().GetLevelData().levelObjectives[0].number, 1);

    EXPECT_EQ(Layout(), first);
    EXPECT_EQ(level().GetLevelData().levelObjectives[0].number, 2);
    EXPECT_EQ(level().playerHole->Level(), 1);
}

TEST_F(LevelBuilding, DropsNeverOutnumberTheirHosts)
{
    Play(Orchard(2, 50));
    game().enableTreasureHunt = true;
    Layout();
    // Each drop needs a berry as its host, so 50 bombs asked for come down to the 2 that there are
    // berries for.
    EXPECT_EQ(Count<BombItem>(), 2u);
    EXPECT_EQ(Count<SpecialObject>(), 2u);

    Pool::Get<TreasureHuntProgressData>().currentProgressIndex = 1000;
    Layout();
    EXPECT_EQ(Count<SpecialObject>(), 0u);
}

TEST_F(LevelBuilding, BombsLandBehindTheHomeScreenAfterAQuitFromThePause)
{
    Play(Orchard(2, 1));
    Press("btnPause");
    Press("btnQuit");
    Until("ScreenHome");
    Wait(2.f);

    // The bomb has to be still in the holder and down near the ground: quitting must not freeze or
    // remove what was on its way when the pause began.
    EXPECT_LT(level().allItemHolder->GetInChildren<BombItem>()->object().position().y, 1.f);
}

TEST_F(LevelBuilding, UnknownItemIsLeftOut)
{
    LevelDataSO asset = TwoBerries();
    Place(asset, "unicorn", {0.f, 0.f, 9.f});
    Play(asset);

    EXPECT_EQ(level().GetAllItems().size(), 2u);
    // The unknown id costs one logged error and its own item, and the two berries load as usual.
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains("Cant find item definition with id: unicorn"));
}

TEST_F(LevelBuilding, BrokenLevelIsNamedAndLeavesTheSaveAlone)
{
    LevelDataSO brokenGround = TwoBerries();
    // Valid JSON with a ground tile that lacks its position, so the fault comes to light when the
    // tiles are read and not when the text is parsed.
    brokenGround.mapData = TextAsset::FromText(R"({"GroundJson":{"elts":{"G":[{}]}}})");
    // Four ways to fail: a file that does not exist, a file of another kind, a level with a broken
    // ground, and a reference to nothing. Each must name its cause in the log.
    const std::pair<AssetRef<LevelDataSO>, std::string> cases[] = {
        {AssetRef<LevelDataSO>("levels/missing.json"), "levels/missing.json"},
        {AssetRef<LevelDataSO>("config/pouch.json"), "levelUnlock: unknown field"},
        {AssetRef<LevelDataSO>(brokenGround), "p: is missing"},
        {AssetRef<LevelDataSO>(), "Level Data is null"},
    };
    // A good level runs first, so that the first failure also has to clear a level in play and
    // bring its state back to None.
    Play(TwoBerries());
    for (const auto& [asset, complaint] : cases)
    {
        const int plays = playerData().countPlayLevel;
        config().levelConfig->listLevelDatas = {asset};
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
        Until("ScreenHome");

        EXPECT_THAT(TakeLog(Log::Level::Error), Contains(HasSubstr(complaint)));
        EXPECT_EQ(level().CurrentState(), LevelController::State::None);
        // A level that did not load must not count as played.
        EXPECT_EQ(playerData().countPlayLevel, plays);
    }
    // The restart checks what was saved and not just what is in memory: the same level is next and
    // none is left pending.
    Restart();
    EXPECT_EQ(playerData().level, kLevel);
    EXPECT_FALSE(playerData().levelPending);
}

} // namespace
} // namespace Vexlo
