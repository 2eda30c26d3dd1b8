/*
 * Tries levels 1 to 100 in the running game and then checks the plan of the campaign in the
 * configuration file. The fixture starts a game at a frame rate derived from the level's number
 * and opens that level, so both parameterised tests begin with an untouched board. One of them
 * only watches the items; the other lets the bot play and compares its time with the limit. The
 * last test needs no game and reads the level data alone.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/registry/accessors.h"
#include "engine/scene/scene.h"
#include "gameplay/items/base_item.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_data_so.h"
#include "gameplay/timer/gameplay_timer.h"
#include "progression/treasure_hunt/special_object.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"

namespace Vexlo
{
namespace
{

constexpr int kLevelCount = 100;
// Up to and including this level the bot may use only half of the time.
constexpr int kTeachingLevels = 10;
// Each level is played at one of these, so that what the bot does may not hang on the rate of frames.
constexpr std::array kFrameRates{24, 30, 40, 48, 50, 60, 72, 75, 90, 100, 120, 144, 165};

class ShippedLevel : public GameTest, public testing::WithParamInterface<int>
{
protected:
    ShippedLevel()
    {
        // The remainder spreads the 13 rates over the levels: level 1 runs at 30 fps, level 13 at
        // 24 and level 14 at 30 again.
        options.fps = kFrameRates[GetParam() % kFrameRates.size()];
        Start();
        StartLevel(*this, GetParam());
    }

    static LevelController& level() { return Pool::Get<LevelController>(); }
};

TEST_P(ShippedLevel, StandsStillUntilTouched)
{
    std::vector<std::pair<Ref<BaseItem>, Vec3>> placed;
    for (BaseItem* item : level().GetAllItemHolder().GetAllInChildren<BaseItem>())
        if (!dynamic_cast<SpecialObject*>(item)) // Treasures are dropped in.
            placed.emplace_back(item, item->object().position());
    // Without this floor a level that failed to fill would pass, having nothing that could move.
    ASSERT_GE(placed.size(), 100u);

    Wait(10.f);
    // A drift below 0.01 is let through. The first item beyond it ends the test and is named with
    // its starting place.
    for (const auto& [item, position] : placed)
        ASSERT_LT(glm::distance(item->object().position(), position), 0.01f)
            << item->object().name() << " at " << position.x << ", " << position.y << ", " << position.z;
}

// A person is slower than the bot, so the bot must have time to spare.
TEST_P(ShippedLevel, IsWonByTheBotInGoodTime)
{
    ASSERT_TRUE(PlayToResult(*this)) << "the bot lost";
    // A coin level only has to be won; its time isn't judged.
    if (level().GetLevelData().levelType == LevelType::Coin)
        return;

    // The level is over by now, so the search has to find the timer on an inactive object too.
    const GameplayTimer& timer = *Scene::Find<GameplayTimer>(Search::IncludeInactive);
    const float needed = timer.GetMaxTime() - timer.GetRemainingTime();
    // scripts/plot-levels reads this line.
    fmt::print("bot time: level {} took {:.1f} of {} s at {} fps\n", GetParam(), needed, timer.GetMaxTime(),
               options.fps);
    // With 300 s allowed and 180 s left, the bot needed 120 s, a share of 0.4. Level 10 still has
    // to stay within 0.5, level 11 within 0.75.
    EXPECT_LE(needed / timer.GetMaxTime(), GetParam() <= kTeachingLevels ? 0.5f : 0.75f);
}

// The end of Range is exclusive, hence the + 1.
INSTANTIATE_TEST_SUITE_P(All, ShippedLevel, testing::Range(1, kLevelCount + 1), testing::PrintToStringParamName());

TEST(ShippedLevels, FollowThePlanOfTheCampaign)
{
    constexpr int kFirstBombs = 13;
    const auto levels = LoadAsset<LevelConfig>("config/levels.json");
    ASSERT_EQ(levels.listLevelDatas.size(), kLevelCount);
    EXPECT_EQ(levels.levelConfigDataEdited.size(), kLevelCount);
    EXPECT_GT(levels.startLoopLevel, kFirstBombs);
    // The first tutorial waits for these two.
    EXPECT_THAT(levels.GetLevelDataSO(1)->listObjectives,
                testing::ElementsAre(testing::Field(&LevelObjectiveData::id, "food_80"),
                                     testing::Field(&LevelObjectiveData::id, "food_82")));

    // A layout is the set of x and z places. Height, the kind of item and the order don't count,
    // and items stacked on one spot are one place.
    std::set<std::set<std::pair<float, float>>> layouts;
    for (int number = 1; number <= kLevelCount; ++number)
    {
        const std::shared_ptr<LevelDataSO> level = levels.GetLevelDataSO(number);
        // Comparing two truths catches both a tenth level without a break and a break anywhere
        // else.
        EXPECT_EQ(level->difficulty == "breaktime", number % 10 == 0) << number;
        // Bombs are forbidden before level 13, but not required from there on.
        EXPECT_TRUE(number >= kFirstBombs || !level->levelBoomData) << number;
        std::set<std::pair<float, float>> places;
        for (const ItemSpawn& spawn : level->levelSpawnData.listItemSpawns)
            for (const ItemSpawnData& item : spawn.listSpawnDatas)
                places.emplace(item.p.x, item.p.z);
        EXPECT_TRUE(layouts.insert(places).second) << number << " repeats a layout";
    }
}

} // namespace
} // namespace Vexlo
