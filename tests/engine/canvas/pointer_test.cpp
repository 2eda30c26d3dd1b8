/*
 * Drives buttons, scroll views, a joystick and a text field with a simulated finger and keyboard.
 * Each step feeds input and runs a frame, so press, movement and release reach the elements in
 * order. Clicks are counted by a shared counter that TapClicks empties, which lets one test try
 * many situations in turn.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"

namespace Engine
{
namespace
{

class CanvasPointer : public CanvasTest
{
protected:
    Button& MakeButton(SceneObject& parent, const Vec2& position = {})
    {
        Button& button = Make<Button>(parent, position, {200, 100});
        button.onClick.Add(&button, [this] { ++clicks; });
        return button;
    }

    bool TapClicks(const Vec2& point = {})
    {
        Tap(point);
        // Emptying the counter keeps taps independent, and comparing with 1 also rejects a double
        // click.
        return std::exchange(clicks, 0) == 1;
    }

    // A window of 400 by 400 that is scrolled to the start of its content.
    ScrollView& MakeScrollView(ScrollView::Direction direction, const Vec2& contentSize)
    {
        ScrollView& view = Make<ScrollView>(root, {}, {400, 400}, direction);
        // Lines up the top left corners. Content 1000 high is centred at -300, so its top is at
        // 200 like the window's.
        view.content = Make<RectTransform>(view.object(), (contentSize - 400.f) * Vec2(0.5f, -0.5f), contentSize);
        return view;
    }

    int clicks = 0;
};

TEST_F(CanvasPointer, AClickNeedsPressAndReleaseOnAUsableButton)
{
    CanvasGroup& group = Make<CanvasGroup>(root, {}, {});
    Button& button = MakeButton(group.object());
    // The child covers x 130 to 170, beyond the button's edge at 100. A tap on it counts for the
    // button, while 110 falls in the gap between them.
    Make<Image>(button.object(), {150, 0}, {40, 40});
    EXPECT_TRUE(TapClicks({99, 49}));
    EXPECT_TRUE(TapClicks({150, 0}));
    EXPECT_FALSE(TapClicks({110, 0}));

    Drag({}, {0, 300});
    Finger({0, 300}, false);
    Finger({}, true);
    // Switching events off between press and release must drop the click.
    EventSystem::SetEnabled(false);
    Finger({}, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(TapClicks());
    EventSystem::SetEnabled(true);

    button.SetInteractable(false);
    EXPECT_FALSE(TapClicks());
    button.SetInteractable(true);
    group.interactable = false;
    EXPECT_FALSE(TapClicks());
    group.interactable = true;
    group.object().SetLocalScale(0.f);
    EXPECT_FALSE(TapClicks());
}

TEST_F(CanvasPointer, WhatIsOnTopBlocksUntilAnElementIsLiftedAboveIt)
{
    Button& button = MakeButton(root);
    Image& dark = Make<Image>(root, {}, {1080, 1920});
    EXPECT_FALSE(TapClicks());
    EXPECT_FALSE(EventSystem::FindPressPoint(button));

    dark.object().Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_TRUE(TapClicks());
    dark.object().Require<CanvasGroup>().blocksRaycasts = true;

    Canvas& layer = button.object().Add<Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = 1;
    // Sorting the button higher is not enough: as a canvas of its own it also needs its own
    // raycaster to be hit.
    EXPECT_FALSE(TapClicks());
    button.object().Add<GraphicRaycaster>();
    EXPECT_TRUE(TapClicks());
    // A nested canvas keeps its rectangle instead of taking the size of the screen.
    EXPECT_THAT(button.rectTransform().size(), IsAt(200, 100));
}

TEST_F(CanvasPointer, AButtonMayGoAwayUnderTheFinger)
{
    Button& button = MakeButton(root);
    Finger({}, true);
    button.object().Destroy();
    Drag({}, {0, 40});
    Finger({}, false);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasPointer, AScrollViewTakesDragsFromItsButtonsGlidesAndStopsAtItsEnd)
{
    ScrollView& view = MakeScrollView(ScrollView::Direction::Vertical, {400, 1000});
    MakeButton(view.content->object(), {0, 300});
    // With the content centred at -300 this button sits at y -400, below the window's edge at
    // -200.
    MakeButton(view.content->object(), {0, -100});
    EXPECT_TRUE(TapClicks());
    EXPECT_FALSE(TapClicks({0, -400})) << "it lies outside the mask";

    Drag({}, {0, 180}, 6);
    // The content can travel 1000 - 400 = 600. Of the six steps of 30 five scroll, and 150 / 600
    // takes the position from 1 to 0.75.
    EXPECT_NEAR(view.normalizedPosition(), 0.75f, 1e-3f);
    // Letting go 30 units further on leaves the view with speed to glide on.
    Finger({0, 210}, false);
    EXPECT_EQ(clicks, 0);

    RunSeconds(3.f);
    EXPECT_NEAR(view.normalizedPosition(), 0.f, 1e-3f);
    view.SetNormalizedPosition(0.5f);
    RunSeconds(0.5f);
    // Halfway, the content's centre has moved from -300 to 0. Any speed left from the glide would
    // carry it away.
    EXPECT_THAT(view.content->object().position(), IsAt(0, 0));
}

TEST_F(CanvasPointer, APagedViewTurnsOnePageForAFlick)
{
    ScrollView& view = MakeScrollView(ScrollView::Direction::Horizontal, {1200, 400});
    view.pageSize = 400;
    Drag({100, 0}, {0, 0}, 2);
    // The finger covers 150 units, less than half a page, so it is the speed that turns it. Pages
    // count from 0, and the second of three is at 400 / 800.
    Finger({-50, 0}, false);
    RunSeconds(2.f);
    EXPECT_EQ(view.page(), 1);
    EXPECT_NEAR(view.normalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(CanvasPointer, TheJoystickStartsUnderTheFingerFollowsItAndStaysReleased)
{
    Joystick& stick = Make<Joystick>(root, {}, {1080, 1920});
    stick.radius = 100;
    Finger({200, 200}, true);
    EXPECT_EQ(stick.Direction(), Vec2(0.f));

    Finger({200, 250}, true);
    // Scaled by 100 because the half unit of slack in IsAt would accept nearly any direction of
    // length 1 or less.
    EXPECT_THAT(stick.Direction() * 100.f, IsAt(0, 50));
    Finger({200, 700}, true);
    EXPECT_THAT(stick.Direction() * 100.f, IsAt(0, 100));
    Finger({200, 520}, true);
    // The finger went 500 from the centre, which followed to stay 100 behind it, at y 600. From
    // there 520 is 80 down.
    EXPECT_THAT(stick.Direction() * 100.f, IsAt(0, -80));
    stick.snapY = true;
    EXPECT_EQ(stick.Direction().y, -1.f);

    // Released by call while the finger is still held, so later movement must not start the stick
    // again.
    stick.OnPointerUp();
    Finger({0, 0}, true);
    EXPECT_EQ(stick.Direction(), Vec2(0.f));
}

TEST_F(CanvasPointer, ATextFieldTakesWholeCharactersOnlyWhileFocused)
{
    Text& label = Make<Text>(root, {}, {400, 100});
    TextField& field = Make<TextField>(root, {}, {400, 100}, label);
    field.characterLimit = 4;
    const auto type = [&](std::string_view text) {
        Input::FeedText(text);
        RunFrames(1);
    };

    type("x");
    Tap({});
    type("café au lait");
    // The limit counts characters, not bytes: the é takes two bytes in UTF-8.
    EXPECT_EQ(field.text(), "café");

    // The key stays down over several frames yet removes one character, the whole é.
    Input::FeedKey(Key::Backspace, true);
    Tap({});
    // This tap lands outside the field and takes the focus away, so the x that follows is ignored.
    Tap({0, 500});
    type("x");
    EXPECT_EQ(field.text(), "caf");
}

} // namespace
} // namespace Engine
