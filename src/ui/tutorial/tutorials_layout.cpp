/*
 * Builds the darkening overlay, the hints of the first level and the popup that introduces a
 * helper. Each builder creates its tree through Kit and stores references in the component that
 * runs it. The tutorial layers, the dark and the hints start switched off.
 */
#include "gameplay/helpers/helper_button.h"
#include "gameplay/helpers/helper_texts.h"
#include "ui/kit/kit.h"
#include "ui/offers/power_up_layout.h"
#include "ui/tutorial/base_helper_tutorial.h"
#include "ui/tutorial/base_popup_unlock_helper.h"
#include "ui/tutorial/high_light_canvas.h"
#include "ui/tutorial/hint_bubble.h"
#include "ui/tutorial/tutorial_start_game.h"

namespace Vexlo
{
namespace
{

constexpr int kOverlayOrder = 100;
// The lifted element lies between the two.
constexpr int kHandOrder = kOverlayOrder + 2;

// Gives the object a canvas of its own, so that it can be ordered apart from the layer it lies in.
Canvas& SortAt(SceneObject& object, int order)
{
    Canvas& canvas = object.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    return canvas;
}

} // namespace

HighLightCanvas& BuildHighLightCanvas(SceneObject& parent)
{
    auto overlay = Kit::Layer(parent, "HighLightCanvas").With<HighLightCanvas>();
    overlay->myCanvas = SortAt(overlay, kOverlayOrder);
    overlay.With<GraphicRaycaster>();
    overlay->imgDark = Kit::Shade(overlay, "imgDark").Off();

    // The fingertip stays off the element's middle, where its picture is.
    auto hand = Kit::Box(overlay, "handTut").Off();
    BuildHintHand(hand, "hand", {0, 14}, 0.8f).At(12, -44);
    // The hand lies inside the overlay yet must also cover the lifted element at 101, hence its
    // own canvas at 102.
    SortAt(hand, kHandOrder);
    overlay->handTut = hand;
    return *overlay;
}

TutorialStartGame& BuildTutorialStartGame(SceneObject& parent)
{
    auto tutorial = Kit::Layer(parent, "tutorialStartGame").Off().With<TutorialStartGame>();
    tutorial->myRectTransform = tutorial;

    // PlaceHint moves this box to the hole: the bubble then stands 210 above it with the tail
    // down, and the hand sways 270 below.
    auto move = Kit::Box(tutorial, "moveYourHole").Off();
    BuildHintBubble(move, "hint", "Drag to move your hole!", 700, HintTail::Down).At(0, 210);
    BuildHintHand(move, "hand", {170, 36}, 1.2f).At(0, -270);
    tutorial->moveYourHole = move;

    auto collect = Kit::Box(tutorial, "collectInYourHole").Off();
    BuildHintBubble(collect, "hint", "Swallow things to grow!", 700, HintTail::Down).At(0, 210);
    tutorial->collectInYourHole = collect;

    // This hint is not put at the hole like the other two; it has a fixed place from the top, and
    // its tail points up.
    tutorial->hintCollectItems =
        BuildHintBubble(tutorial, "hintCollectItems", "Collect these to win!", 620, HintTail::Up).Top(0, 476).Off();
    return *tutorial;
}

BaseHelperTutorial& BuildHelperTutorial(SceneObject& parent, std::string name, HelperButton& button)
{
    auto tutorial = Kit::Layer(parent, std::move(name)).Off().With<BaseHelperTutorial>();
    tutorial->helperButton = button;
    // Taken from the button, so the tutorial marks as completed the same helper whose press it
    // waits for.
    tutorial->helperId = button.helperId;

    auto popup = Kit::Screen<BasePopupUnlockHelper>(tutorial).Named("popupUnlockHelper");
    auto panel = Kit::PopupFrame(*popup, TextsOf(button.helperId).title, {880, 990});
    Kit::Label(panel, "txtNew", "New Helper!", Kit::kTitle.Sized(104).In(Kit::kYellow)).Size(880, 150).Top(0, -170);
    BuildPowerUpPortrait(panel, TextsOf(button.helperId).icon, TextsOf(button.helperId).description);
    popup->btnNext = Kit::TextButton(panel, "btnNext", "Try It").Top(0, 815);
    tutorial->popupUnlockHelper = popup;
    return *tutorial;
}

} // namespace Vexlo
