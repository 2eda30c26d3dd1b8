/*
 * Lays out the row of helper buttons and builds their buy popups. Each button gets a locked and an
 * unlocked look in the same place, and the builders hand the parts to HelperButton, which switches
 * between them later. The helper id set on a button decides its icon here and its popup, price and
 * timing in the code that runs it.
 */
#include "gameplay/helpers/group_helper_ui.h"
#include "gameplay/helpers/helper_button.h"
#include "gameplay/helpers/helper_texts.h"
#include "gameplay/helpers/popup_helper.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/hint_bubble.h"

namespace Vexlo
{
namespace
{

constexpr float kButtonSize = 168.f;
// From centre to centre: places of -1.5, -0.5, 0.5 and 1.5 put the buttons at -324, -108, 108 and
// 324. The tap areas are 184 wide, so 32 remain between neighbours.
constexpr float kPitch = 216.f;
// Clear of the banner, which takes the bottom 170.
constexpr float kRowHeight = 282.f;

Kit::Widget<Image> Face(SceneObject& button, std::string name, Kit::Tone tone)
{
    auto face = Kit::Icon(button, "", kButtonSize).Named(std::move(name));
    face->SetSprite(Kit::TonedSprite("round", tone));
    return face;
}

void BuildLockedLook(HelperButton& helper)
{
    auto face = Face(helper.object(), "groupLock", Kit::Tone::Grey);
    Kit::Icon(face, "lock", 84).At(0, 18);
    helper.groupLock = face;
    // HelperButton writes the condition when it enters Locked.
    helper.txtUnlockCondition =
        Kit::Label(face, "txtUnlockCondition", "", Kit::kSmall.Sized(40.f)).Size(160, 56).At(0, -54);
}

void BuildRing(HelperButton& helper, SceneObject& face)
{
    // The track is 24 wider than the face, so it shows as a rim of 12 all round. The moving ring
    // is its child, and switching groupPlaying shows or hides both.
    auto track = Kit::Icon(face, "hud/ring_track", kButtonSize + 24.f).Named("groupPlaying").At(0, 2);
    helper.groupPlaying = track;
    helper.imgProgress = Kit::Icon(track, "hud/ring", kButtonSize + 24.f).Named("imgProgress");
    helper.imgProgress->fillMethod = Image::Fill::Radial;
    helper.imgProgress->fillReversed = true;
}

void BuildUnlockedLook(HelperButton& helper)
{
    auto face = Face(helper.object(), "groupUnlocked", Kit::Tone::Purple);
    helper.groupUnlocked = face;
    BuildRing(helper, face);
    Kit::Icon(face, TextsOf(helper.helperId).icon, 116).At(0, 12);

    auto count = Kit::Badge(face, "txtNumber", "0", {76, 66}).BottomRight(16, 22);
    count.object().SetName("groupPool");
    // The badge serves as both the group and the number, so hiding the group hides the count.
    helper.groupPool = count;
    helper.txtNumber = count;

    // Takes the same corner as the count. While the button is unlocked, ChangeState shows just one
    // of the two.
    auto add = Kit::Icon(face, "kit/round_green", 72).Named("groupAdd").BottomRight(16, 22);
    Kit::Icon(add, "plus", 42).At(0, 4);
    helper.groupAdd = add;
}

HelperButton& BuildHelperButton(SceneObject& row, std::string name, HelperId id, float place)
{
    auto button = Kit::TapArea(row, std::move(name), Vec2(kButtonSize + 16.f)).At(place * kPitch, 0);
    auto helper = button.With<HelperButton>();
    helper->button = button;
    // Must be set before the unlocked look is built, which looks up its icon by this id; the
    // lookup throws for the default None.
    helper->helperId = id;
    BuildLockedLook(*helper);
    BuildUnlockedLook(*helper);
    helper->groupHint = BuildHintBubble(helper, "groupHint", "Tap to use it!", 390, HintTail::Down).At(0, 200).Off();
    return *helper;
}

} // namespace

GroupHelperUI& BuildGroupHelperUI(SceneObject& parent, SceneObject& popups)
{
    // From the left in the order they unlock.
    auto group = Kit::Box(parent, "groupHelperUI").Bottom(0, kRowHeight).With<GroupHelperUI>();
    group->scaleUpHelper = BuildHelperButton(group, "scaleUpHelper", HelperId::ScaleUp, -1.5f);
    group->magnetHelper = BuildHelperButton(group, "magnetHelper", HelperId::Magnet, -0.5f);
    group->compassHelper = BuildHelperButton(group, "compassHelper", HelperId::Compass, 0.5f);
    group->frozenHelper = BuildHelperButton(group, "frozenHelper", HelperId::FrozenTime, 1.5f);

    // GroupHelperUI matches popups to buttons by these ids, so each must equal that of its button.
    group->popupHelperMagnet = BuildPopupHelper(popups, "popupHelperMagnet", HelperId::Magnet);
    group->popupHelperCompass = BuildPopupHelper(popups, "popupHelperCompass", HelperId::Compass);
    group->popupHelperFrozenTime = BuildPopupHelper(popups, "popupHelperFrozenTime", HelperId::FrozenTime);
    group->popupHelperScaleUp = BuildPopupHelper(popups, "popupHelperScaleUp", HelperId::ScaleUp);
    return *group;
}

} // namespace Vexlo
