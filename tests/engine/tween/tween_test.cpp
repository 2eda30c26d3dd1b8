/*
 * Moves, scales, turns and tints one box over time and checks values and callbacks at chosen
 * moments. Note makes callbacks that append a word to the shared notes, so their order and number
 * can be compared, and XAfter runs the loop before it reads the box's x. Tweens start when they
 * are built and advance as frames run, so each test sets up its tweens first and then moves time
 * on. Sequences, loops, killing, dying owners and routines that wait for a tween are covered as
 * well.
 */
#include "engine/tween/tween.h"

#include "engine/canvas/image.h"
#include "engine/engine_test.h"
#include "engine/loop/time.h"

namespace Engine
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kClose = 2e-3f;

class TweenTest : public EngineTest
{
protected:
    std::function<void()> Note(std::string text)
    {
        // The text is copied into the callback, which runs long after Note has returned; this must
        // outlive the tweens.
        return [this, text] { notes.push_back(text); };
    }

    // Linear easing keeps the expected positions simple: half the time is half the way.
    Tween Slide(float x, float seconds) { return Tween::Move(box, {x, 0.f, 0.f}, seconds).SetEase(Ease::Linear); }

    float XAfter(float seconds)
    {
        RunSeconds(seconds);
        return box.position().x;
    }

    SceneObject& box = Scene::Create("box");
    std::vector<std::string> notes;
};

TEST(Ease, CurvesHaveTheirStandardShapesAndNoJumps)
{
    const std::tuple<Ease, float, float> points[] = {
        {Ease::InSine, 0.5f, 0.2929f},    {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.0313f},    {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.15f, 1.3536f}};
    for (const auto& [ease, t, expected] : points)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3f) << static_cast<int>(ease);

    // The loop relies on InOutBounce being the last curve; one added after it would not be checked
    // for jumps.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease)
        for (float t = 0.f; t < 1.f; t += 0.001f)
            ASSERT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 0.001f), 0.07f) << ease << " at " << t;
}

TEST_F(TweenTest, EasesOutFromTheValueAtTheEndOfItsDelayAndCompletesOnce)
{
    const Tween tween = Tween::Scale(box, 6.f, 1.f).SetDelay(0.5f).OnComplete(Note("done"));
    RunSeconds(0.25f);
    // Set during the delay, this becomes the start value. Half a second into the tween the default
    // ease has covered three quarters of the way: 2 + 4 * 0.75 = 5.
    box.SetLocalScale(2.f);
    RunSeconds(0.75f);
    EXPECT_NEAR(box.localScale().y, 5.f, kClose);
    EXPECT_THAT(notes, IsEmpty());

    RunSeconds(0.5f);
    EXPECT_EQ(box.localScale(), Vec3(6.f));
    EXPECT_FALSE(tween.isRunning());
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, FromShowsAtOnceAndOnlyUnscaledTweensRunWhileTimeStands)
{
    Time::SetTimeScale(0.f);
    Tween::Scale(box, 1.f, 0.1f).From(0.5f);
    Tween::DelayedCall(box, 0.1f, Note("game time"));
    Tween::DelayedCall(box, 0.1f, Note("real time")).Unscaled();
    EXPECT_EQ(box.localScale(), Vec3(0.5f));
    RunSeconds(1.f);
    EXPECT_NEAR(box.localScale().x, 0.5f, kClose);
    EXPECT_THAT(notes, ElementsAre("real time"));
}

TEST_F(TweenTest, ASequencePlaysItsEntriesAtTheirTimes)
{
    // Append starts at the sequence's current end, Join together with the entry before it. The
    // slide takes 0 to 1 s and the scale 0 to 2 s, so the interval ends at 2.5 s and the slide
    // back runs until 3.5 s.
    Sequence(box)
        .Append(Slide(10.f, 1.f))
        .Join(Tween::Scale(box, 3.f, 2.f).OnComplete(Note("scaled")))
        .AppendInterval(0.5f)
        .Append(Slide(0.f, 1.f))
        .AppendCallback(Note("last"))
        .InsertCallback(0.3f, Note("inserted"))
        .OnComplete(Note("done"));

    EXPECT_NEAR(XAfter(0.5f), 5.f, kClose);
    EXPECT_THAT(notes, ElementsAre("inserted"));
    EXPECT_NEAR(XAfter(2.f), 10.f, kClose);
    EXPECT_NEAR(XAfter(0.5f), 5.f, kClose);
    EXPECT_EQ(XAfter(0.5f), 0.f);
    EXPECT_THAT(notes, ElementsAre("inserted", "scaled", "last", "done"));
}

TEST_F(TweenTest, LoopsRestartOrGoBack)
{
    // A round of 0.11 s is no whole number of frames, so rounds change within a frame, and no
    // callback may be lost or doubled there.
    Sequence(box).AppendCallback(Note("a")).Append(Slide(6.f, 0.11f)).AppendCallback(Note("b")).SetLoops(3);
    EXPECT_EQ(XAfter(1.f), 6.f);
    EXPECT_THAT(notes, ElementsAre("a", "b", "a", "b", "a", "b"));

    // One pass goes from 6 over 16 to 18 in 1 s. At 1.25 s it is a quarter second into the way
    // back, at 17; at 22.75 s, after 22 passes, it goes forward again and is at 17 too.
    Sequence(box).Append(Slide(16.f, 0.5f)).Append(Slide(18.f, 0.5f)).SetLoops(kLoopForever, LoopType::Yoyo);
    EXPECT_NEAR(XAfter(1.25f), 17.f, 0.01f);
    EXPECT_NEAR(XAfter(0.5f), 11.f, 0.01f);
    EXPECT_NEAR(XAfter(21.f), 17.f, 0.01f);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens)
{
    Sequence(box)
        .Id("shared")
        .AppendCallback([&] {
            // The two are this running sequence and the neighbour due in the same frame. Neither
            // may call back again, though the sequence is killed from within its own callback.
            EXPECT_EQ(Tween::Kill("shared"), 2);
            // These start while tweens are being stepped, so stepping must cope with additions as
            // well as removals.
            for (int i = 0; i < 300; ++i)
                Slide(4.f, 0.1f).Id("shared");
        })
        .AppendCallback(Note("killed entry"))
        .OnComplete(Note("killed sequence"));
    Tween::DelayedCall(box, 0.f, Note("killed neighbour")).Id("shared");
    Tween::DelayedCall(box, 0.f, Note("bystander"));

    EXPECT_EQ(Tween::Kill(""), 0);
    EXPECT_EQ(XAfter(0.2f), 4.f);
    EXPECT_THAT(notes, ElementsAre("bystander"));
    EXPECT_FALSE(Tween::IsTweening("shared"));
}

TEST_F(TweenTest, NothingRunsAfterItsOwnerIsGone)
{
    SceneObject& doomed = Scene::Create("doomed");
    Tween::Scale(doomed, 2.f, 0.5f).OnComplete(Note("tween"));
    Sequence(doomed).Append(Slide(9.f, 0.5f).Id("entry")).OnComplete(Note("sequence"));
    Sequence(box).Append(Tween::Scale(doomed, 2.f, 0.5f).OnComplete(Note("entry"))).OnComplete(Note("survivor"));
    doomed.Destroy();

    // The slide covers 0.3 a frame, so a limit of 1 leaves room for the frame at whose end its
    // owner goes.
    EXPECT_LT(XAfter(1.f), 1.f);
    EXPECT_THAT(notes, ElementsAre("survivor"));
    EXPECT_FALSE(Tween::IsTweening("entry"));
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItsOwnTween)
{
    Tween::Value(box, 0.f, 1.f, 1.f, [](float) { throw std::runtime_error("broken"); });
    Slide(2.f, 0.1f);
    EXPECT_EQ(XAfter(0.2f), 2.f);
    // A single entry after 0.2 s shows that the tween ended at its first failure instead of
    // throwing in each frame.
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken"));
}

// Both parameters are taken by value, so they live in the coroutine and outlast the caller's
// temporaries.
Routine CallAfter(Tween tween, std::function<void()> callback)
{
    co_await tween;
    callback();
}

TEST_F(TweenTest, ARoutineGoesOnInTheFrameInWhichItsTweenEnds)
{
    box.Add<Component>().StartRoutine(CallAfter(Slide(1.f, 0.5f), Note("after")));
    // At 60 frames a second, 0.5 s is 30 frames: the routine still waits after 29 and goes on
    // within the 30th.
    RunFrames(29);
    EXPECT_THAT(notes, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("after"));
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldOtherwise)
{
    // From 340 to 40 the short way is 60 degrees through 0, so halfway is 370, or 10. Beyond360
    // keeps the full 500 degrees, with 250 halfway.
    const std::tuple<float, float, RotateMode, float> cases[] = {{340.f, 40.f, RotateMode::Shortest, 10.f},
                                                                 {0.f, 180.f, RotateMode::Shortest, 90.f},
                                                                 {0.f, 500.f, RotateMode::Beyond360, 250.f}};
    for (const auto& [from, to, mode, halfway] : cases)
    {
        box.SetLocalEulerAngles(kUp * from);
        Tween::LocalRotate(box, kUp * to, 1.f, mode).SetEase(Ease::Linear);
        RunSeconds(0.5f);
        EXPECT_NEAR(box.localEulerAngles().y, halfway, 0.1f);
        // The tween is only half done and would otherwise fight the next case over the rotation.
        Tween::KillAll();
    }
}

TEST_F(TweenTest, JumpsPunchesAndShakesLeaveTheirWayAndComeBackToIt)
{
    Tween::Jump(box, {4.f, 2.f, 0.f}, 5.f, 1, 1.f).SetEase(Ease::Linear);
    Tween::PunchScale(box, Vec3(0.25f), 1.f, 1);
    Tween::ShakeRotation(box, 1.f, 20.f, 4, 0.f);
    RunSeconds(0.5f);
    // Halfway along the straight line y is 1, and the jump adds its height of 5.
    EXPECT_NEAR(box.position().y, 6.f, kClose);
    EXPECT_NEAR(box.localScale().x, 1.25f, kClose);
    EXPECT_NEAR(box.localEulerAngles().z, 345.f, 0.1f);

    RunSeconds(0.5f);
    // Exact comparisons: at the end each tween must land on its target or its starting value, with
    // no rounding left over.
    EXPECT_EQ(box.position(), Vec3(4.f, 2.f, 0.f));
    EXPECT_EQ(box.localScale(), Vec3(1.f));
    EXPECT_EQ(box.localRotation(), kNoRotation);
}

TEST_F(TweenTest, CanvasTweensOfOneImageLeaveEachOtherAlone)
{
    Image& image = box.Add<Image>();
    Tween::AnchoredMoveX(image, 100.f, 1.f);
    Tween::AnchoredMoveY(image, -40.f, 0.25f);
    Tween::Tint(image, kBlack, 0.25f);
    Tween::Fade(image, 0.f, 0.5f).SetDelay(0.25f);
    Tween::Fill(image, 1.f, 1.f).From(0.f);
    RunSeconds(0.5f);

    EXPECT_NEAR(glm::distance(image.rectTransform().anchoredPosition(), Vec2(75.f, -40.f)), 0.f, 0.01f);
    EXPECT_EQ(image.color().WithAlpha(1.f), kBlack);
    // After its delay the fade is halfway through, and the default ease takes 0.75 off the alpha
    // of 1. The tint has changed only the colour, so it does not disturb this.
    EXPECT_NEAR(image.alpha(), 0.25f, kClose);
    EXPECT_NEAR(image.fillAmount(), 0.75f, kClose);
}

} // namespace
} // namespace Engine
