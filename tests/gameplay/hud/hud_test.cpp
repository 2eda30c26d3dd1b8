/*
 * Drives the in-game screen through a running level and checks what the player sees and hears:
 * objective counts, flying icons, experience texts, the glow of the last seconds, a helper's hum
 * and compass arrows. Tests report items, press buttons or raise events, let frames pass and then
 * read texts and visibility. Several depend on timing, as a berry's count drops when its icon
 * lands and not when it is reported. One test guards the ids by which tweens are stopped.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/events/observer.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_config.h"
#include "engine/audio/audio_source.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/helpers/base_item_director_ui.h"
#include "gameplay/helpers/helper_events.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hud/group_level_objectives.h"
#include "gameplay/hud/xp_vfx.h"
#include "gameplay/items/base_item.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_test.h"
#include "gameplay/timer/gameplay_timer.h"
#include "progression/rewards/progress_reward_helper.h"
#include "support/harness/bot/autoplay.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/tutorial/tutorial_start_game.h"

namespace Vexlo
{
namespace
{

class Hud : public LevelTest
{
protected:
    // The apple keeps the level going when the berries are done.
    Hud()
    {
        LevelDataSO asset = TwoBerries();
        asset.listObjectives.push_back({"food_82", 1});
        Play(asset);
    }

    static GroupLevelObjectives& Bar() { return *ui().ScreenInGame().groupLevelObjectives; }
    static Vec3 HolePosition() { return level().GetHolePlayer().object().position(); }

    static std::string CountOf(std::string_view id) { return Bar().GetLevelObjectiveUI(id)->txtNumber->text(); }
};

TEST_F(Hud, ACountDropsAsEachIconLandsAndAFinishedSlotLeaves)
{
    // The reference is used again after the restart, so the bar must keep and reuse its slots.
    const LevelObjectiveUI& slot = *Bar().GetLevelObjectiveUI(kBerry);
    Report(kBerry);
    Wait(0.5f);
    Report(kBerry);
    EXPECT_EQ(CountOf(kBerry), "2");
    // Now 1.1 s after the first report and 0.6 s after the second: the first icon has landed, the
    // second has not.
    Wait(0.6f);
    EXPECT_EQ(CountOf(kBerry), "1");
    Wait(2.f);
    EXPECT_TRUE(slot.imgCheckComplete->object().activeInHierarchy());
    Wait(0.3f);
    EXPECT_FALSE(slot.object().activeSelf());

    StartLevel(*this, kLevel);
    EXPECT_TRUE(slot.txtNumber->object().activeInHierarchy());
    EXPECT_EQ(slot.pivot->localScale(), Vec3(1.f));
}

TEST_F(Hud, OfAHeapFewIconsAreSeenAndTheLastStillBringsTheCount)
{
    // These calls go to the bar and report nothing to the level, so the one reported berry brings
    // the count from 2 to 1.
    for (int i = 0; i < 20; ++i)
        Bar().CollectAObject(kBerry, {});
    Report(kBerry);
    EXPECT_EQ(Sight::Find("levelObjectiveVfx").size(), 3u);
    Wait(1.1f);
    EXPECT_EQ(CountOf(kBerry), "1");
    EXPECT_EQ(Bar().vfxHolder->childCount(), 0);
}

TEST_F(Hud, AnIconInTheAirDoesNotLandInTheNextLevel)
{
    Report(kBerry);
    StartLevel(*this, kLevel);
    // Longer than an icon's flight, so a leftover one would have lowered the count by now.
    Wait(1.5f);
    EXPECT_EQ(CountOf(kBerry), "2");
}

TEST_F(Hud, CoinsAndTreasuresCountUpAndACoinLevelHasNoTreasureSlot)
{
    // Set before the restart, so that the new level is loaded with it.
    game().enableTreasureHunt = true;
    const std::string treasure = ProgressRewardHelper::GetCurrentSpecialObjectIdInString();
    StartLevel(*this, kLevel);
    Report(treasure, 1);
    EXPECT_EQ(CountOf(treasure), "1");
    EXPECT_TRUE(Bar().GetLevelObjectiveUI(treasure)->GetSprite());

    Bar().DisposeAll();
    // The 7 is not what the slot shows: it is found under "Coin" and counts up from 0.
    Bar().LoadObjectiveData({{"coin", 7}}, LevelType::Coin);
    EXPECT_FALSE(Sight::IsShown("specialObjectiveUI"));
    EXPECT_EQ(CountOf("Coin"), "0");
    Report("coin_small");
    // Read without a wait: unlike the berries' count, this one rises as soon as the item is
    // reported.
    EXPECT_EQ(CountOf("Coin"), std::to_string(CollectItemData{"coin_small", 1}.GetCoinValue()));
}

TEST_F(Hud, ExperienceRisesFromWhereTheItemFell)
{
    const Vec3 place = HolePosition() + Vec3(3.f, 0.f, 4.f);
    Report("pebble", 0);
    EXPECT_FALSE(Scene::Find<XpVFX>());

    EventDispatcher::RaiseEvent(EventList::GamePlay::COLLECT_ITEM, CollectItemData{"pebble", 1, place, 3});
    const Ref<XpVFX> text = Scene::Find<XpVFX>();
    const Vec2 pixel = gamePlay().mainCamera->WorldToScreenPoint(place);
    EXPECT_EQ(text->textUI->text(), "+3");
    EXPECT_LT(glm::distance(text->rectTransform->LocalToScreen({}), pixel), 28.f);
    // The reference turns empty once the text has been destroyed, which must happen within this
    // second.
    Wait(1.f);
    EXPECT_FALSE(text);
}

TEST_F(Hud, AHeapSharesAFewExperienceTextsThatAddUp)
{
    int shown = 0;
    // Thirty gains of 2 make 60, spread over at most five texts whose numbers must still add up to
    // it.
    for (int frame = 0; frame < 30; ++frame)
    {
        ui().ScreenInGame().SpawnXpVFX(2, HolePosition());
        Frame();
    }
    const std::vector<std::string> texts = Sight::Texts("xpHolder");
    for (const std::string& text : texts)
        shown += std::stoi(text);
    EXPECT_EQ(shown, 60);
    EXPECT_LE(texts.size(), 5u);
}

// A tween is killed by its id, so each object's tween of each kind needs one of its own.
TEST_F(Hud, TweensOfTwoObjectsOrOfTwoKindsNeverShareAnId)
{
    ui().ScreenInGame().SpawnXpVFX(2, HolePosition());
    const std::vector<BaseItem*> items = Scene::FindAll<BaseItem>();
    ASSERT_GE(items.size(), 2u);
    Hole& hole = level().GetHolePlayer();
    std::vector<std::string> ids{Scene::Find<XpVFX>()->TweenID(), hole.TweenIdScale(),
                                 ui().ScreenInGame().tutorialStartGame->DelayTweenId()};
    for (const BaseItem* item : items)
        ids.push_back(item->RecycleTweenId());
    // One object with all four kinds.
    SceneObject& host = Scene::Create("host");
    // Kept inactive, because the host is there to give its four components one common object, not
    // to play.
    host.SetActive(false);
    ids.insert(ids.end(), {host.Add<XpVFX>().TweenID(), host.Add<BaseItem>().RecycleTweenId(),
                           host.Add<Hole>().TweenIdScale(), host.Add<TutorialStartGame>().DelayTweenId()});
    // The set drops duplicates, so equal sizes mean that the ids all differ.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size())
        << fmt::format("{}", fmt::join(ids, " "));

    // Starts three tweens side by side; killing one item's must spare the other item's and the
    // hole's.
    items[0]->OnCollected(HolePosition());
    items[1]->OnCollected(HolePosition());
    hole.SetSize(2.f * hole.object().localScale().x, true);
    Tween::Kill(items[0]->RecycleTweenId());
    EXPECT_FALSE(Tween::IsTweening(items[0]->RecycleTweenId()));
    EXPECT_TRUE(Tween::IsTweening(items[1]->RecycleTweenId()));
    EXPECT_TRUE(Tween::IsTweening(hole.TweenIdScale()));
    Tween::Kill(hole.TweenIdScale());
    EXPECT_TRUE(Tween::IsTweening(items[1]->RecycleTweenId()));
}

TEST_F(Hud, TheEdgeGlowsForTheLastTenSeconds)
{
    timer().StartTimer();
    // About 10.1 s are left after the first wait and 9.9 s after the second, one on either side of
    // the limit.
    timer().CheatTime(10.3f);
    Wait(0.2f);
    EXPECT_FALSE(Sight::IsShown("groupDangerous"));
    Wait(0.2f);
    EXPECT_TRUE(Sight::IsShown("groupDangerous"));
}

TEST_F(Hud, AHelpersHumFollowsPausesAndEndsWhenNewStockResetsItsButton)
{
    const auto isHumming = [] {
        return std::ranges::any_of(Scene::FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->isPlaying() && source->clip == config().soundConfig->magnetActive;
        });
    };
    // The test looks for a playing source, so sound has to be on.
    game().enableSound = true;
    Press("magnetHelper");
    EXPECT_TRUE(isHumming());
    Press("btnPause");
    EXPECT_FALSE(isHumming());
    Press("btnResume");
    EXPECT_TRUE(isHumming());
    // The hum has just resumed, so the event alone must silence it.
    Observer::Notify(EventList::GamePlay::UPDATE_HELPER_UI);
    EXPECT_FALSE(isHumming());
}

TEST_F(Hud, CompassArrowsSitAtTheEdgeOfEveryWindowAndTheNextItemTakesAFreedPlace)
{
    // With room for one arrow, the first item takes it and the second has to wait.
    config().gamePlayConfig->maxNumberDirectorUI = 1;
    const LevelController::Items items = level().GetAllItems();
    items[0]->object().SetPosition(HolePosition() + Vec3(60.f, 0.f, 0.f));
    items[1]->object().SetPosition(HolePosition() + Vec3(-60.f, 0.f, 60.f));
    EventDispatcher::RaiseEvent(EventList::GamePlay::TURN_ON_COMPASS_DIRECTOR,
                                TurnOnCompassDirector{level().GetHolePlayer().object(), items});

    for (const Vec2Int& window : {Vec2Int(540, 960), Vec2Int(450, 1000), Vec2Int(1536, 2048)})
    {
        Screen::SetSize(window);
        Frame();
        const auto pointers = Scene::FindAll<BaseItemDirectorUI>();
        ASSERT_EQ(pointers.size(), 1u);
        // The share of the window's width between the arrow and the right edge: at 540 wide, 3 to
        // 5 percent is about 16 to 27 pixels.
        const float gap = 1.f - pointers[0]->rectTransform->screenRect().max.x / window.x;
        EXPECT_THAT(gap, testing::AllOf(testing::Gt(0.03f), testing::Lt(0.05f)));
    }

    items[0]->SetActive(false);
    Frame();
    const SceneObject& arrow = Scene::Find<BaseItemDirectorUI>()->object();
    EXPECT_LT(arrow.position().x, 0.f);
    EXPECT_GT(arrow.position().y, 0.f);
    // The second item is as far left as it is forward, so the arrow at the upper left is turned by
    // 45 degrees.
    EXPECT_NEAR(arrow.localEulerAngles().z, 45.f, 1.f);
}

} // namespace
} // namespace Vexlo
