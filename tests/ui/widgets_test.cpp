/*
 * Builds single widgets on an empty layer of a running game, or takes them from the pool, and
 * checks them at chosen moments of their animations. Most tests start an effect, wait for part of
 * its length, look at the half-way state, then wait for the end and count the callbacks. The waits
 * are therefore tied to the lengths of the animations, and a change to one calls for a change to
 * the other.
 */
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "engine/canvas/canvas_particles.h"
#include "gameplay/level/level_controller.h"
#include "support/fixtures/game_test.h"
#include "support/harness/sight.h"
#include "ui/counters/coin_counter_layout.h"
#include "ui/counters/ui_text_count_animation.h"
#include "ui/effects/confetti_group.h"
#include "ui/effects/effect_coin_group.h"
#include "ui/effects/ui_currency_effect.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/tween_pop_up.h"
#include "ui/widgets/ui_scroll_indices.h"

namespace Vexlo
{

namespace
{

using testing::ElementsAre;

class WidgetsTest : public GameTest
{
protected:
    // The game has to be running before the layer can be hung under its interface.
    WidgetsTest()
    {
        Start();
        stage = Kit::Layer(ui().object(), "stage");
    }

    Ref<SceneObject> stage;
};

TEST_F(WidgetsTest, AToastIsNotProlongedAndStartsAfreshNextTime)
{
    ToastNotify& toast = Pool::Get<ToastGroup>().Notify();
    EXPECT_FALSE(toast.object().activeSelf());
    toast.ShowAdsNotReady();
    Wait(1.f);
    EXPECT_THAT(Sight::Texts("ToastNotify"), ElementsAre("The ads is not ready"));
    // A call while the toast is up does not extend it: it is gone 1.3 s after the first call,
    // although only 0.3 s have passed since the second.
    toast.ShowAdsNotReady();
    Wait(0.3f);
    EXPECT_FALSE(toast.object().activeSelf());

    // Read with no frame in between, so these are the values the animation starts from, with
    // nothing left over from the last showing.
    toast.Show();
    EXPECT_EQ(toast.object().localScale(), Vec3(1.f));
    EXPECT_EQ(toast.object().localPosition(), Vec3(0.f));
    EXPECT_EQ(toast.CanvasGr().alpha(), 0.f);
}

TEST_F(WidgetsTest, ACounterPassesEveryNumberAndCompletesOnlyWhenLeftAlone)
{
    auto label = Kit::Label(*stage, "label", "");
    auto counter = label.With<UITextCountAnimation>();
    int completions = 0;
    counter->OnTweenComplete.Add(&*counter, [&] { ++completions; });

    std::vector<std::string> shown;
    counter->SetTargetValue(3, false, 1.f);
    WaitUntil(
        [&] {
            // Notes the text only when it changes, so a number that stays for many frames is
            // listed once and a skipped one would be missing.
            if (!label->text().empty() && (shown.empty() || shown.back() != label->text()))
                shown.push_back(label->text());
            return completions == 1;
        },
        "the count's end");
    EXPECT_THAT(shown, ElementsAre("0", "1", "2", "3"));

    counter->SetTargetValue(50, false, 1.f);
    Wait(0.2f);
    // Cuts in on the count to 50. The label ends at 7 and no further completion has been raised by
    // then, for either count.
    counter->SetTargetValue(7, true, 1.f);
    Wait(1.f);
    EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(completions, 1);

    // A float near two billion moves in steps of 128 and would show 2000000000. The last digit
    // proves that the target stays an integer.
    counter->SetTargetValue(2'000'000'001, false, 0.1f);
    Wait(0.2f);
    EXPECT_EQ(label->text(), "2000000001");
}

TEST_F(WidgetsTest, CountersDoNotGetEachOthersPrefixes)
{
    for (const std::string prefix : {"+", "x"})
    {
        auto label = Kit::Label(*stage, "label", "");
        auto counter = label.With<UITextCountAnimation>();
        counter->textFormat = UITextCountAnimation::TextFormat::Prefix;
        counter->prefix = prefix;
        // Must not appear, as the format asks for a prefix only. The minus sign stays behind the
        // prefix, giving "+-4" and "x-4".
        counter->suffix = "unused";
        counter->SetText(-4);
        EXPECT_EQ(label->text(), prefix + "-4");
    }
}

TEST_F(WidgetsTest, AFlightPaysAtOnceAndMovesTheCounterWhenItLands)
{
    playerData().SetGold(100);
    auto counter = BuildCoinCounter(*stage);
    std::vector<int> finished;
    Frame();

    effect().ShowEffect(EffectType::Gold, 50, {}, {0, 500, 0}, [&] { finished.push_back(1); });
    Wait(0.1f);
    // Launched while the first flight is still in the air. Both amounts are paid at once, 100 + 50
    // + 5, but the counter stays at 100 until landing.
    effect().ShowEffect(EffectType::Gold, 5, {}, {0, 500, 0}, [&] { finished.push_back(2); });
    EXPECT_EQ(playerData().Gold(), 155);
    Wait(0.6f);
    EXPECT_EQ(counter->text(), "100");
    EXPECT_EQ(effect().parent->GetAllInChildren<Image>().size(), 10u);

    Wait(1.2f);
    EXPECT_EQ(counter->text(), "155");
    // The second flight replaced the first, whose callback is not called, so code that relies on
    // it must allow for that.
    EXPECT_THAT(finished, ElementsAre(2));
    EXPECT_EQ(effect().parent->GetAllInChildren<Image>().size(), 0u);
}

TEST_F(WidgetsTest, ACurrencyEffectNeedsATargetAndFindsTheHomeCounter)
{
    auto& flight = stage->Add<UICurrencyEffect>();
    flight.startPos = stage;
    int finishes = 0;
    flight.onFinishEffect.Add(&flight, [&] { ++finishes; });

    // No target is set yet, so nothing finishes. The next call finds the home counter by itself
    // and stores it in goldEndPos.
    flight.PlayEffectOnly(EffectType::Gold);
    Wait(1.f);
    EXPECT_EQ(finishes, 0);
    flight.PlayEffectToTabHomeCurrency(EffectType::Gold);
    Wait(1.f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(flight.goldEndPos->name(), "btnCurrency");
}

TEST_F(WidgetsTest, TheCoinGroupPaysOnLandingAndConfettiBurstsKeepApart)
{
    auto& coins = Pool::Get<EffectCoinGroup>();
    int paid = 0;
    coins.actionAddGold = [&](int amount) { paid += amount; };
    // Three coins carry 20 in all. Equal whole shares would come to only 18, so the sum also shows
    // that the remainder is paid.
    coins.ShowEffect(20, 3);
    Wait(0.6f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(coins.object().GetAllInChildren<Image>().size(), 3u);
    Wait(0.4f);
    EXPECT_EQ(paid, 20);

    auto& confetti = Pool::Get<ConfettiGroup>();
    confetti.StartRoutine(confetti.IEShowConfetti());
    Wait(0.6f);
    // Stops the routine after the first bursts. The third must not be playing later, and the first
    // two must lie at least the set radius apart.
    confetti.StopConfetti();
    Wait(0.6f);
    const SceneObject& bursts = confetti.object();
    EXPECT_GE(glm::distance(bursts.child(0).localPosition(), bursts.child(1).localPosition()),
              confetti.radiusNoOverlap);
    EXPECT_FALSE(bursts.child(2).Require<CanvasParticles>().isAlive());
}

TEST_F(WidgetsTest, ATweenedPanelOvershootsSettlesAndGoesOff)
{
    auto panel = Kit::Box(*stage, "panel").Off();
    auto popUp = panel.With<TweenPopUp>();
    popUp->tweenObject = panel;
    std::string events;
    popUp->onGainFocus.Add(&*popUp, [&] { events += "gain "; });
    popUp->onShowComplete.Add(&*popUp, [&] { events += "shown "; });
    popUp->onLostFocus.Add(&*popUp, [&] { events += "lose "; });
    popUp->onHideComplete.Add(&*popUp, [&] { events += "hidden "; });

    popUp->Show();
    // A second call while the panel is opening raises no second "gain".
    popUp->Show();
    Wait(0.1f);
    // The panel grows past its size to about 1.25 before it settles at exactly 1.
    EXPECT_NEAR(panel.object().localScale().x, 1.25f, 0.04f);
    Wait(0.25f);
    EXPECT_EQ(panel.object().localScale().x, 1.f);
    // Hiding a panel that is already hidden raises "lose" again but not "hidden", hence the lone
    // "lose" at the end of the list.
    for (int twice = 0; twice < 2; ++twice)
    {
        popUp->Hide();
        Wait(0.4f);
    }
    EXPECT_FALSE(popUp->IsShow());
    EXPECT_EQ(events, "gain shown lose hidden lose ");
}

TEST_F(WidgetsTest, PageDotsFollowTheCountOfPages)
{
    UIScrollIndices& dots = BuildScrollIndices(*stage);
    dots.OnTotalsItemUpdate(2);
    // Counted from zero, so 1 lights the second of the two dots.
    dots.SetIndex(nullptr, 1);
    std::vector<std::string> marks;
    for (const Image* mark : stage->GetAllInChildren<Image>())
        marks.push_back(mark->object().name());
    EXPECT_THAT(marks, ElementsAre("imgOff", "imgOn"));

    // Right after a new total no dots are left, not even the old two.
    dots.OnTotalsItemUpdate(4);
    EXPECT_TRUE(stage->GetAllInChildren<Image>().empty());
}

TEST_F(WidgetsTest, ACommonButtonRaisesOnlyItsLastEvent)
{
    auto button = Kit::TextButton(*stage, "btnCommon", "Go").With<CommonButton>();
    Until("ScreenInGame");
    button->SetEvent(EventList::GamePlay::LEVEL_SKIP);
    // Replaces the event set before. The level number still at 1 shows that no skip was raised,
    // and the unloaded level shows that the clear was.
    button->SetEvent(EventList::GamePlay::LEVEL_CLEAR);
    Tap("btnCommon");
    EXPECT_EQ(playerData().level, 1);
    EXPECT_FALSE(Pool::Get<LevelController>().isLoaded());
}

} // namespace

} // namespace Vexlo
