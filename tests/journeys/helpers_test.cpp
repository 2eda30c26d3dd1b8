/*
 * Takes each helper through its life: locked, taught at its unlock level, used up, and bought with
 * coins or an ad. Every test runs once for each of the four helpers and reads prices, times and
 * amounts from the game's config, so that a change of balance does not break it. What a test sees
 * comes from the button's state, the stock in the player's data and whether physics is running,
 * which tells if the level is paused.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "engine/physics/physics.h"
#include "engine/records/reflect.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/helpers/helper_button.h"
#include "gameplay/timer/gameplay_timer.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"
#include "ui/in_game/screen_in_game.h"

namespace Vexlo
{
namespace
{

struct HelperCase
{
    HelperId id;
    std::string button;
    std::string popup;
};

class HelperJourney : public GameTest, public testing::WithParamInterface<HelperCase>
{
protected:
    static const HelperConfig& Settings() { return *config().gamePlayConfig->GetHelperConfig(GetParam().id); }
    static int Stock() { return playerData().helperData->GetPool(GetParam().id); }
    static HelperButton::State ButtonState()
    {
        return Sight::Find(GetParam().button).at(0)->Require<HelperButton>().state();
    }
    // The level counts as paused when physics has stopped stepping by itself.
    static bool IsLevelPaused() { return !Physics::autoSimulation(); }

    void OpenBuyPopup(bool offersAd)
    {
        StartLevel(*this, 1);
        // The stock and the tutorial flag are set before the unlock level starts, or that level
        // would teach the helper instead of offering it. Setting the stock to 0 also lets a test
        // open the popup a second time from the same state.
        playerData().helperData->SetHelperValue(GetParam().id, 0);
        playerData().helperData->SetCompleteTutorial(GetParam().id);
        StartLevel(*this, Settings().unlockLevel);
        Wait(2.f);
        // Has to be set before the press, as the popup comes with either the plain buy button or
        // the pair with an ad.
        game().remoteConfigGameData.enableBuyPowerUpByAd = offersAd;
        Press(GetParam().button);
        Until(GetParam().popup + "/btnClose");
        ASSERT_TRUE(IsLevelPaused());
    }
};

TEST_P(HelperJourney, IsLockedThenTaughtOnceAndRunsForItsTime)
{
    const std::string& button = GetParam().button;
    Start();
    StartLevel(*this, 1);
    EXPECT_THAT(Sight::Texts(button), testing::ElementsAre(fmt::format("Lv.{}", Settings().unlockLevel)));
    // The start number is in stock even while the helper is locked, so an unchanged stock shows
    // that the press did nothing.
    Press(button);
    EXPECT_EQ(Stock(), Settings().startNumber);

    StartLevel(*this, Settings().unlockLevel);
    Press("popupUnlockHelper/btnNext");
    Wait(1.f);
    EXPECT_TRUE(IsLevelPaused());
    EXPECT_FALSE(Sight::JoystickPoint());
    EXPECT_FALSE(Sight::FindControl("btnPause"));

    Tap(button);
    // The second tap falls while the helper is running and must not spend another one.
    Tap(button);
    EXPECT_FALSE(IsLevelPaused());
    EXPECT_TRUE(Sight::JoystickPoint());
    EXPECT_EQ(Stock(), Settings().startNumber - 1);

    // The two looks lie on either side of the end: for an active time of 10 seconds, at about 9.5
    // and 10.5.
    Wait(Settings().activeTime - 0.5f);
    const GameplayTimer& timer = *ui().ScreenInGame().gameplayTimer;
    const bool isFrozen = GetParam().id == HelperId::FrozenTime;
    EXPECT_EQ(ButtonState(), HelperButton::State::Playing);
    EXPECT_EQ(Sight::IsShown("groupFrozen"), isFrozen);
    // The clock still shows its full time only if it has not run at all since the level began.
    // That holds for the freezing helper alone, as the level stood still while it was being
    // taught.
    EXPECT_EQ(timer.GetRemainingTime() == timer.GetMaxTime(), isFrozen);
    EXPECT_EQ(Sight::IsShown("itemDirectorUI"), GetParam().id == HelperId::Compass);
    Wait(1.f);
    EXPECT_EQ(ButtonState(), HelperButton::State::Pool);
    EXPECT_FALSE(Sight::IsShown("groupFrozen") || Sight::IsShown("itemDirectorUI"));

    Restart();
    StartLevel(*this, Settings().unlockLevel);
    Wait(1.f);
    EXPECT_FALSE(IsLevelPaused());
    // The spent helper stays spent after a restart, and the level is not paused to teach it again.
    EXPECT_EQ(Stock(), Settings().startNumber - 1);
}

TEST_P(HelperJourney, IsBoughtOnceWithExactlyItsPrice)
{
    Start();
    OpenBuyPopup(false);
    EXPECT_FALSE(Sight::FindControl("btnAdsRA"));
    Tap(GetParam().popup + "/btnClose");
    EXPECT_FALSE(IsLevelPaused());
    EXPECT_EQ(ButtonState(), HelperButton::State::Addable);

    // Exactly the price, so that a gold count of 0 afterwards proves that it was charged once and
    // in full.
    playerData().SetGold(Settings().price);
    Press(GetParam().button);
    Press(GetParam().popup + "/btnBuy");
    EXPECT_FALSE(Sight::FindControl(GetParam().popup + "/btnBuy"));
    EXPECT_EQ(playerData().Gold(), 0);
    EXPECT_EQ(Stock(), Settings().numberBuyingResult);
    EXPECT_FALSE(IsLevelPaused());

    // What was bought has to be usable at once.
    Press(GetParam().button);
    EXPECT_EQ(ButtonState(), HelperButton::State::Playing);
}

TEST_P(HelperJourney, AnAdGivesOneAndTooFewCoinsGiveNone)
{
    options.profile = Platform::Profile::Editor;
    Start();
    OpenBuyPopup(true);
    EXPECT_FALSE(Sight::FindControl(GetParam().popup + "/btnBuy"));
    Tap("btnAdsRA");
    WaitUntil([] { return Stock() > 0; }, "the ad's reward");
    EXPECT_EQ(Stock(), 1);
    EXPECT_FALSE(IsLevelPaused());

    OpenBuyPopup(true);
    // One coin short is the closest a purchase can come to succeeding. The popup must stay open
    // with the level paused, and neither gold nor stock may change.
    playerData().SetGold(Settings().price - 1);
    Tap("btnBuyRA");
    EXPECT_EQ(playerData().Gold(), Settings().price - 1);
    EXPECT_EQ(Stock(), 0);
    EXPECT_TRUE(IsLevelPaused());
}

// The cases tie each helper to the names under which its button and popup are found on the screen.
INSTANTIATE_TEST_SUITE_P(, HelperJourney,
                         testing::Values(HelperCase{HelperId::Magnet, "magnetHelper", "popupHelperMagnet"},
                                         HelperCase{HelperId::FrozenTime, "frozenHelper", "popupHelperFrozenTime"},
                                         HelperCase{HelperId::ScaleUp, "scaleUpHelper", "popupHelperScaleUp"},
                                         HelperCase{HelperId::Compass, "compassHelper", "popupHelperCompass"}),
                         [](const auto& info) { return std::string(EnumName(info.param.id)); });

} // namespace
} // namespace Vexlo
