/*
 * Builds the scene objects of the home widget, the milestone list and the reward popup, and stores
 * references to their changing parts in the classes that fill them. The widget and the list share
 * BuildBanner, so both show the same treasure, bar and prize. Many texts and icons start empty
 * because their content depends on the player's progress. Rows are not built with the list:
 * MilestoneRowTemplate wraps BuildRow so that they can be made later, one template for each kind
 * of reward.
 */
#include "progression/rewards/enum_helper.h"
#include "progression/rewards/reward_layout.h"
#include "progression/treasure_hunt/group_treasure_hunt_reward_state.h"
#include "progression/treasure_hunt/popup_reward_treasure_hunt.h"
#include "progression/treasure_hunt/popup_treasure_hunt.h"
#include "progression/treasure_hunt/treasure_hunt_progress.h"
#include "ui/widgets/sway.h"

namespace Vexlo
{

namespace
{

const Vec2 kBannerSize{760.f, 124.f};
const Vec2 kRowSize{720.f, 160.f};
constexpr float kRowGap = 16.f;
constexpr float kStepX = 66.f; // The numbered steps, from a row's left edge.

// The parts of a banner that change later. BuildBanner returns them because its two callers keep
// them in fields of different classes.
struct Banner
{
    Ref<Image> treasure;
    Ref<Image> fill;
    Ref<Text> count;
    Ref<GroupReward> reward;
};

// The treasure, the bar and the prize that it leads to.
Banner BuildBanner(SceneObject& parent)
{
    Kit::Plate(parent, "plate", "card_purple", {}).Fill();
    auto bar = Kit::Bar(parent, "imgProgress", {470, 66}, Kit::Tone::Gold).At(0, 6);
    // The disc and the card are taller than the 124 of the banner and stick out above and below
    // it: the disc by (168 - 124) / 2 = 22 before its shift of 2.
    auto disc = Kit::Plate(parent, "disc", "round_gold", {168, 168}).Left(60, 2);
    // The scale sits on the parent of the icon, so it survives when ShowCurrentTreasure sets the
    // icon's own width to 140; on screen that gives 140 x 0.82, about 115, inside the disc of 168.
    auto seat = Kit::Box(disc, "seat").At(0, 8).Scale(0.82f);
    auto card = Kit::Plate(parent, "card", "card_cream", {160, 160}).Right(60, 2);
    return {.treasure = Kit::Icon(seat, "", 140).Named("imgIconSpecialObject"),
            .fill = bar,
            .count = BarCount(bar, "txtProgress"),
            .reward = Kit::Box(card, "groupReward").At(0, 12).Scale(0.54f).With<GroupReward>()};
}

// The locked and the open face both stay under the widget, and UpdateUI activates one of them by
// the player's level. The texts of both must therefore exist from the start.
void BuildLockedFace(TreasureHuntProgress& widget)
{
    auto face = Kit::Plate(widget.object(), "groupLocked", "pill_dark", {560, 92});
    Kit::Icon(face, "treasure_map", 130).Left(30, 2).Turn(8);
    Kit::Icon(face, "lock", 72).Left(84, -26);
    widget.txtUnlockCondition = Kit::Label(face, "txtUnlockCondition", "", Kit::kNumber.Sized(42)).Fill(130, 0, 30, 0);
    widget.groupLocked = face;
}

void BuildOpenFace(TreasureHuntProgress& widget)
{
    auto face = Kit::Layer(widget.object(), "groupUnlocked");
    const Banner banner = BuildBanner(face);
    widget.imgIconSpecialObject = banner.treasure;
    widget.imgProgress = banner.fill;
    widget.txtProgress = banner.count;
    widget.groupReward = banner.reward;
    widget.txtTimer = Kit::Counter(face, "txtTimer", "clock", {220, 60}).Bottom(0, -8);
    widget.groupUnlocked = face;
}

Kit::Widget<RectTransform> BuildRowFace(SceneObject& row, std::string name, std::string_view step,
                                        std::string_view card, std::string_view mark)
{
    auto face = Kit::Layer(row, std::move(name));
    Kit::Plate(face, "step", step, {108, 108}).Left(kStepX);
    Kit::Plate(face, "card", card, {}).Fill(144, 0, 6, 0);
    Kit::Icon(face, mark, 84).Right(90, 6);
    return face;
}

// A pivot at 2.2 row heights lies 1.2 x 160 = 192 above the row's upper edge. That leaves room for
// the 176 that one more row and its gap take.
void BuildRow(SceneObject& object, RewardId id)
{
    // The list scrolls a row's pivot to its upper edge; from up here, the milestone after it shows as well.
    auto row = Kit::Adopt(object, kRowSize).Pivot(0.5f, 2.2f).With<GroupTreasureHuntRewardState>();
    // The distance between the centres of neighbouring rows, 160 + 16 = 176. A line of that
    // length, moved down by half of it, 88, runs from the middle of this row to the middle of the
    // one below.
    const float pitch = kRowSize.y + kRowGap;
    row->groupLineConnect = Kit::Plate(row, "groupLineConnect", "bar", {30, pitch}).Left(kStepX, -pitch / 2.f);
    row->groupLocked = BuildRowFace(row, "groupLocked", "round_blue", "card_cream", "lock");
    row->groupUnlocked = BuildRowFace(row, "groupUnlocked", "round_green", "card_gold", "tick");
    // The number, the prize and the result text hang from the row and not from a face, so they are
    // there in both states.
    row->txtIndex = Kit::Label(row, "txtIndex", "", Kit::kNumber).Size(84, 70).Left(kStepX, 5);
    Kit::Icon(row, RewardArt(EnumHelper::KindOf(id)), 112).Left(244, 7);
    row->txtResult = Kit::Label(row, "txtResult", "", Kit::kHeading).Size(240, 90).Left(444, 6).AlignLeft();
}

} // namespace

// The lambda keeps its own copy of the id, as it can run long after this call has returned. The
// prize icon is fixed by that id, which is why each kind of reward needs its own template.
Template MilestoneRowTemplate(RewardId id)
{
    return {"GroupTreasureHuntRewardState", [id](SceneObject& object) { BuildRow(object, id); }};
}

Kit::Widget<TreasureHuntProgress> BuildTreasureHuntProgress(SceneObject& parent)
{
    auto button = Kit::TapArea(parent, "treasureHuntProgress", kBannerSize).Off();
    auto widget = button.With<TreasureHuntProgress>();
    widget->button = button;
    BuildLockedFace(*widget);
    BuildOpenFace(*widget);
    // The holder hangs from the parent and not from the widget, so what flies in it does not
    // depend on the widget's own place or state.
    widget->specialObjectHolder = Kit::Box(parent, "specialObjectHolder");
    return widget;
}

PopupTreasureHunt& BuildPopupTreasureHunt(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupTreasureHunt>(parent);
    auto panel = Kit::PopupFrame(*popup, "Treasure Hunt", {960, 1500});
    popup->btnInfo = Kit::TapArea(panel, "btnInfo", {120, 120}).TopLeft(30, 36);
    Kit::Icon(popup->btnInfo->object(), "info", 116);

    // The plate in BuildBanner fills its parent, so the banner needs a box of its own here;
    // without one it would cover the panel.
    const Banner banner = BuildBanner(Kit::Box(panel, "banner", kBannerSize).Top(0, 236));
    popup->imgIconSpecialObject = banner.treasure;
    popup->imgProgress = banner.fill;
    popup->txtProgress = banner.count;
    popup->groupCurrentReward = banner.reward;

    auto well = Kit::Plate(panel, "well", "inset", {}).Fill(80, 346, 80, 90);
    // BuildRow uses the same gap for the length of its connecting line. With a different gap here,
    // the lines would end short of the next step or run past it.
    auto list = Kit::ScrollList(well, "scrollRect", kRowGap).Fill(0, 12, 0, 10);
    popup->scrollRect = list;
    popup->rewardStateHolder = list->content;
    return *popup;
}

PopupRewardTreasureHunt& BuildPopupRewardTreasureHunt(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupRewardTreasureHunt>(parent);
    // Heights count upwards from the middle of the panel: its edges are at 700 and -700, so the
    // ribbon at 560 sits near the top and the button at -520 near the bottom.
    auto panel = RewardStage(*popup, {1080, 1400});
    RewardLight(panel);
    Kit::Ribbon(panel, "Treasure Hunt", 820).At(0, 560);
    Kit::Label(panel, "txtCheer", "Milestone reached!", Kit::kHeading.In(Kit::kYellow)).Size(800, 90).At(0, 400);
    popup->groupReward = Kit::Box(panel, "groupReward").With<Sway>(Vec2(0.f, 12.f), 2.f).With<GroupReward>();
    popup->btnClose = Kit::TextButton(panel, "btnClose", "Claim").At(0, -520);
    return *popup;
}

} // namespace Vexlo
