/*
 * Drives screens, popups and their manager on a small canvas built in code, and checks event
 * order, transitions, focus, queueing and layout. The fixture places three plain screens and one
 * popup under a UIGroup, which passes the focused screen on to the GamePlayGroup as the game
 * state. Tests call a screen directly for its own behaviour, or go through the manager where order
 * and focus between screens matter. Time moves only when a test runs frames or seconds, so a
 * transition can be inspected halfway.
 */
#include "core/events/event_dispatcher.h"
#include "core/screens/aspect_ratio_scaler.h"
#include "core/screens/base_popup.h"
#include "core/screens/effect_ui.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas_group.h"
#include "engine/engine_test.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "gameplay/flow/game_play_group.h"
#include "services/ads/banner_ads_ui.h"

namespace Vexlo
{
namespace
{

using Action = EffectUI::ActionType;
using Effect = EffectUI::EffectType;

// Tolerance for values sampled while a transition runs, since a frame need not land on the exact
// moment.
constexpr float kClose = 0.01f;

class ScreensTest : public EngineTest
{
protected:
    // The member initialisers have already created the screens when this body runs, so it only has
    // to wire them up. The canvas size set here is the base for later numbers: a slide ends at
    // -1080, and a panel has 1920 of height to fit into.
    ScreensTest()
    {
        manager.object().Add<RectTransform>().SetSizeDelta({1080.f, 1920.f});
        popup.mainPanel = popup.object().CreateChild("mainPanel").Add<RectTransform>();
        popup.btnClose = popup.object().CreateChild("btnClose").Add<Button>();
        flow.LocateGroup();
        manager.LocateGroup();
        RunFrames(1);
    }

    template <class T = ScreenUI>
    T& AddScreen()
    {
        SceneObject& object = manager.object().CreateChild("screen");
        // Switched off before the screen component is added, so that no screen starts out showing.
        object.SetActive(false);
        object.Add<CanvasGroup>().rectTransform().Stretch();
        return object.Add<T>();
    }

    // Writes each event of the screen into one string, which makes their order comparable. An
    // exclamation mark means that the focus changed because of a show or hide, not by a focus call
    // alone.
    void Trace(ScreenUI& screen)
    {
        screen.onShow.Add(&screen, [this] { trace += "show "; });
        screen.onHide.Add(&screen, [this] { trace += "hide "; });
        screen.onShowDone.Add(&screen, [this] { trace += "showDone "; });
        screen.onHideDone.Add(&screen, [this] { trace += "hideDone "; });
        screen.onHaveFocus.Add(&screen, [this](bool byShow) { trace += byShow ? "focus! " : "focus "; });
        screen.onLostFocus.Add(&screen, [this](bool byHide) { trace += byHide ? "blur! " : "blur "; });
    }

    // Empties the trace as it returns it, so each expectation sees only what happened since the
    // one before.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    float PanelScaleAfter(float seconds)
    {
        RunSeconds(seconds);
        return popup.mainPanel->object().localScale().x;
    }

    std::string trace;
    GamePlayGroup& flow = Scene::Create("flow").Add<GamePlayGroup>();
    // Must be declared before the screens, because AddScreen creates them as children of this
    // object while the members are being initialised.
    UIGroup& manager = Scene::Create("canvas").Add<UIGroup>();
    ScreenUI& a = AddScreen();
    ScreenUI& b = AddScreen();
    ScreenUI& c = AddScreen();
    BasePopup& popup = AddScreen<BasePopup>();
};

TEST_F(ScreensTest, EventsComeInAFixedOrderAndOnlyForRealChanges)
{
    Trace(a);
    a.Show();
    a.Show();
    // Without a transition the done event comes before the show event itself, and the second Show
    // adds nothing.
    EXPECT_EQ(TakeTrace(), "showDone show focus! ");
    a.LostFocus();
    a.LostFocus();
    EXPECT_EQ(TakeTrace(), "blur ");
    a.Hide();
    a.Hide();
    EXPECT_EQ(TakeTrace(), "hideDone hide blur! ");
    a.SetActive(false);
    // The screen is already hidden, yet SetActive still sends the hide events, this time with the
    // blur not marked as caused by a hide.
    EXPECT_EQ(TakeTrace(), "hideDone hide blur ");
}

TEST_F(ScreensTest, TheLastTransitionOfItsKindPlays)
{
    a.object().Add<EffectUI>(Action::SHOW, Effect::INSTANTLY);
    a.object().Add<EffectUI>(Action::SHOW, Effect::GROUP_CANVAS_FADE);
    a.object().Add<EffectUI>(Action::HIDE, Effect::SLIDE_RIGHT_LEFT);
    Trace(a);
    a.Show();
    RunSeconds(0.15f);
    // An instant show would already have reached 1. Halfway through 0.3 seconds, 0.25 is 0.5
    // squared, which fits a fade that starts slowly.
    EXPECT_NEAR(a.object().Get<CanvasGroup>()->alpha(), 0.25f, kClose);
    EXPECT_EQ(TakeTrace(), "show focus! ");
    RunSeconds(0.15f);
    EXPECT_EQ(TakeTrace(), "showDone ");

    a.Hide();
    // The object has to stay active while the slide plays and is switched off only at its end. The
    // done event therefore comes last here, unlike in a hide without a transition.
    EXPECT_TRUE(a.object().activeSelf());
    RunSeconds(0.3f);
    EXPECT_EQ(a.object().Get<RectTransform>()->anchoredPosition().x, -1080.f);
    EXPECT_FALSE(a.object().activeSelf());
    EXPECT_EQ(TakeTrace(), "hide blur! hideDone ");
}

TEST_F(ScreensTest, AShowCancelsTheHideThatIsUnderWay)
{
    // One screen fades, one slides and the popup shrinks, so each kind of hide is interrupted
    // once, 0.2 seconds in.
    a.object().Add<EffectUI>(Action::HIDE, Effect::GROUP_CANVAS_FADE);
    b.object().Add<EffectUI>(Action::HIDE, Effect::SLIDE_RIGHT_LEFT);
    for (ScreenUI* screen : std::initializer_list<ScreenUI*>{&a, &b, &popup})
    {
        screen->Show();
        RunSeconds(1.f);
        screen->Hide();
        RunSeconds(0.2f);
        screen->onHideDone.Add(screen, [] { ADD_FAILURE() << "the hide went on"; });
        screen->Show();
        RunSeconds(1.f);
        EXPECT_TRUE(screen->object().activeSelf());
        // The show has no transition of its own on a and b, so it must itself undo the
        // half-finished fade or slide.
        EXPECT_EQ(screen->object().Get<CanvasGroup>()->alpha(), 1.f);
        EXPECT_EQ(screen->object().Get<RectTransform>()->anchoredPosition().x, 0.f);
    }
    EXPECT_EQ(PanelScaleAfter(0.f), 1.f);
}

TEST_F(ScreensTest, APopupOvershootsAndItsCloseButtonShrinksItWithASound)
{
    config().soundConfig = SoundConfig{.buttonExit = AudioClip::Load("sounds/button_exit.json")};
    Scene::Create("sound").Add<SoundController>().LocateController();
    // The peak of the opening: the panel grows from 0 to 1.1 in 0.2 seconds and settles at 1 in
    // the next 0.2.
    popup.to = Vec3(1.1f);
    Trace(popup);
    popup.Show();
    EXPECT_EQ(PanelScaleAfter(0.f), 0.f);
    EXPECT_NEAR(PanelScaleAfter(0.2f), 1.1f, kClose);
    EXPECT_EQ(PanelScaleAfter(0.2f), 1.f);
    EXPECT_EQ(TakeTrace(), "show focus! showDone ");

    popup.btnClose->onClick();
    EXPECT_EQ(Ref(Scene::Find<AudioSource>())->clip, config().soundConfig->buttonExit);
    EXPECT_EQ(PanelScaleAfter(0.3f), 0.f);
    EXPECT_FALSE(popup.object().activeSelf());
    EXPECT_EQ(TakeTrace(), "hide blur! hideDone ");

    // Hidden before the opening could finish, so showDone must not arrive later.
    popup.Show();
    popup.Hide();
    RunSeconds(1.f);
    EXPECT_EQ(TakeTrace(), "show focus! hide blur! hideDone ");
}

TEST_F(ScreensTest, APanelThatIsTooLargeComesToRestAtTheScaleThatFits)
{
    popup.mainPanel->SetSizeDelta({1000.f, 2400.f});
    popup.mainPanel->object().Add<AspectRatioScaler>();
    popup.Show();
    // The panel is 2400 high on a canvas of 1920, and 1920 / 2400 = 0.8. The popup's animation has
    // to end there and not at 1.
    EXPECT_NEAR(PanelScaleAfter(1.f), 0.8f, kClose);
}

TEST_F(ScreensTest, SetEventReplacesListenersAndResponseButtonsComeBackWithTheScreen)
{
    Button& button = a.object().CreateChild("button").Add<Button>();
    a.AddButtonDisableOnClick(button, [] { ADD_FAILURE() << "the old listener stayed"; });
    // Replaces the listener but not the button's role as a response button: the click still
    // disables it, and the next Show enables it again.
    a.SetEvent(button, &ScreenUI::Hide);
    a.Show();
    button.onClick();
    EXPECT_FALSE(a.IsShow());
    EXPECT_FALSE(button.interactable());
    a.Show();
    EXPECT_TRUE(button.interactable());
}

TEST_F(ScreensTest, TheFocusFallsBackToTheHighestOrderAndTiesGoByScenePosition)
{
    manager.ShowScreen(a);
    manager.ShowScreen(b);
    EXPECT_FALSE(a.IsFocus());
    EXPECT_EQ(flow.GameState(), &b);

    manager.HideScreen(a, false);
    manager.ShowScreen(c);
    // The order given matches the number of screens showing at that moment. With a gone, c is the
    // second one and gets 2, which b already has.
    EXPECT_EQ(std::tuple(a.ShowOrder(), b.ShowOrder(), c.ShowOrder()), std::tuple(0, 2, 2));
    manager.ShowScreen(a);
    manager.HideScreen(a, true);
    // Both have order 2, and b wins because it comes before c in the scene.
    EXPECT_EQ(std::pair(b.IsFocus(), c.IsFocus()), std::pair(true, false));
    EXPECT_EQ(flow.GameState(), &b);
}

TEST_F(ScreensTest, AScreenHidesWhatItNamesOrEverything)
{
    manager.ShowScreen(a);
    manager.ShowScreen(popup);
    b.listHideNoEffect = {a};
    b.listHideHaveEffect = {popup};
    manager.ShowScreen(b);
    // The plain list switches a off at once, while the popup stays active to play its shrinking.
    // It no longer counts as showing, though.
    EXPECT_EQ(std::pair(a.object().activeSelf(), popup.object().activeSelf()), std::pair(false, true));
    EXPECT_EQ(manager.CountScreenShowing(), 1);

    c.isHideAllOtherScreen = true;
    manager.ShowScreen(c);
    Trace(c);
    manager.ShowScreen(c);
    // Showing a screen that is already up hides it first and then shows it anew.
    EXPECT_EQ(TakeTrace(), "hideDone hide blur showDone show focus! ");
    EXPECT_EQ(std::tuple(b.IsShow(), b.ShowOrder(), c.ShowOrder()), std::tuple(false, 0, 1));
}

TEST_F(ScreensTest, QueuedPopupsWaitUntilTheOneBeforeHasGone)
{
    // The popup opens at once and the others wait. Since a is queued twice, it has to appear twice
    // before b gets its turn.
    for (ScreenUI* queued : std::initializer_list<ScreenUI*>{&popup, &a, &a, &b})
        manager.EnqueuePopup(*queued);
    popup.Hide();
    // The popup is still shrinking, and the queue moves on when that is done, not when Hide is
    // called.
    EXPECT_FALSE(a.IsShow());
    RunSeconds(0.3f);
    EXPECT_TRUE(a.IsShow());

    // Out of turn, it no longer moves the queue.
    popup.SetActive(false);
    manager.HideScreen(a);
    // This is the second entry of a, opened as soon as the first one was hidden.
    EXPECT_EQ(std::tuple(a.IsShow(), a.ShowOrder(), b.IsShow()), std::tuple(true, 1, false));
    a.Hide();
    EXPECT_EQ(flow.GameState(), &b);
    b.Hide();
    manager.EnqueuePopup(c);
    EXPECT_TRUE(c.IsShow());
}

TEST_F(ScreensTest, BackdropsFollowTheBanner)
{
    SceneObject& backdrop = a.object().CreateChild("backdrop");
    // Inactive before the component is added, so this also checks that a backdrop which has never
    // been active hears the event.
    backdrop.SetActive(false);
    backdrop.Add<BannerAdsUI>();
    for (const bool isShown : {true, false})
    {
        EventDispatcher::RaiseEvent(EventList::Service::ON_BANNER_STATE_CHANGED, isShown);
        EXPECT_EQ(backdrop.activeSelf(), isShown);
    }
}

TEST_F(ScreensTest, AnElementIsProjectedOntoTheGroundLayerOnly)
{
    flow.uiCamera = Scene::Create("uiCamera").Add<Camera>();
    flow.uiCamera->orthographic = true;
    flow.mainCamera = Scene::Create("mainCamera").Add<Camera>();
    // From 10 up and 10 back, a view tilted down by 45 degrees meets height 0 at depth 0, straight
    // ahead at x = 3.
    flow.mainCamera->object().SetPositionAndRotation({3.f, 10.f, -10.f}, FromEuler({45.f, 0.f, 0.f}));
    SceneObject& floor = Scene::Create("floor");
    // A box 2 high whose centre lies 1 below the origin has its top face at height 0.
    floor.Add<Collider>(CollisionShape::Box({20.f, 2.f, 20.f}, -kUp));
    // The floor is in the way but not yet on the Ground layer, so the result is the zero vector.
    EXPECT_EQ(manager.GetWorldPositionFromUI(*popup.mainPanel), Vec3(0.f));

    floor.SetLayer(Layers::Named("Ground"));
    EXPECT_LT(glm::distance(manager.GetWorldPositionFromUI(*popup.mainPanel), Vec3(3.f, 0.f, 0.f)), 0.05f);
}

} // namespace
} // namespace Vexlo
