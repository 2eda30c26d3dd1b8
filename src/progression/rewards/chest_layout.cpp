/*
 * Builds the three views of a chest: the home button, the information popup and the claim popup. A
 * ChestLook supplies art, texts and tones, so both chests share one layout. Each builder returns
 * to its caller, or stores in the popup, the references that later code updates. In the claim
 * popup the stage and the reward places use the same height constants, which keeps the rewards'
 * starting point at the chest's mouth.
 */
#include "progression/rewards/chest_layout.h"

#include "progression/rewards/chest_info_popup.h"
#include "progression/rewards/group_reward.h"
#include "progression/rewards/popup_claim_rewards.h"
#include "progression/rewards/reward_layout.h"
#include "progression/rewards/reward_prefab.h"
#include "ui/widgets/sway.h"

namespace Vexlo
{

namespace
{

constexpr float kChestWidth = 530.f;
constexpr float kChestFloorY = -570.f;
// This is 270 above the floor line; the opening light and the rewards' start both sit here.
constexpr float kChestMouthY = -300.f;
constexpr float kRewardY = 249.f;

// Standing on its foot, so that the closed and the open picture share the same box.
Kit::Widget<Image> StandChest(SceneObject& panel, std::string name, std::string_view art)
{
    auto chest = Kit::Icon(panel, art, kChestWidth).Named(std::move(name));
    // The height follows the art's proportions: a 400 by 300 picture gives 530 by 397.5.
    const Vec2 shape = chest->sprite().size();
    return chest.Size(kChestWidth, kChestWidth * shape.y / shape.x).Pivot(0.5f, 0.f).At(0, kChestFloorY);
}

void BuildStage(PopupClaimRewards& popup, SceneObject& panel, const ChestLook& look)
{
    Kit::Plate(panel, "glow", "glow", {1100, 1000}).At(0, kChestMouthY - 60).Tint(Kit::kAmber.WithAlpha(0.55f));
    popup.groupOpenLight = RewardLight(panel).Named("groupOpenLight").At(0, kChestMouthY);
    popup.imgIconCloseChest = StandChest(panel, "imgIconCloseChest", look.closedArt);
    popup.imgIconOpenChest = StandChest(panel, "imgIconOpenChest", look.openArt);
}

void BuildRewardPlaces(PopupClaimRewards& popup, SceneObject& panel)
{
    // Markers whose positions the popup reads when it opens the chest.
    const auto place = [&](float x, float y) -> Ref<SceneObject> { return Kit::Box(panel, "place").At(x, y); };
    popup.startRewardRef = place(0, kChestMouthY);
    popup.onlyRewardRef = place(0, kRewardY);
    popup.twoRewardRef = {place(-170, kRewardY), place(170, kRewardY)};
    // The middle place is 90 higher than its neighbours, at 299 against 209, so three rewards form
    // an arc.
    popup.threeRewardRef = {place(-300, kRewardY - 40), place(0, kRewardY + 50), place(300, kRewardY - 40)};

    // Up to three rewards hang in the layer and fly to their own places; larger sets go in the
    // grid, which moves as one.
    popup.groupRewardHolder = Kit::Layer(panel, "groupRewardHolder");
    popup.groupMultipleRewards = Kit::Grid(panel, "groupMultipleRewards", 4, {24, 30});
    // The recipe for one holder, sized for the small views that LoadHolder asks for.
    popup.groupRewardPrefab = {"GroupReward", [](SceneObject& holder) {
                                   Kit::Adopt(holder, Vec2(RewardPrefab::kSmallSize)).With<GroupReward>();
                               }};
}

} // namespace

ChestButton BuildChestButton(SceneObject& parent, std::string name, const ChestLook& look)
{
    auto button = Kit::TapArea(parent, std::move(name), {220, 240}).Off();
    Kit::Plate(button, "glow", "glow", {340, 320}).At(0, 26).Tint(kWhite.WithAlpha(0.8f));
    Kit::Icon(button, look.closedArt, 204).At(0, 30);
    auto bar = Kit::Bar(button, "fill", {212, 62}, look.bar).Bottom(0, 42);
    // The caller keeps the fill and the count to show progress later.
    return {button, bar, BarCount(bar, "txtProgress")};
}

void LayOutChestInfo(ChestInfoPopup& popup, const ChestLook& look)
{
    auto panel = Kit::PopupFrame(popup, look.title, {900, 1180}, look.ribbon);
    Kit::Rays(panel, 640, Kit::kAmber).Top(0, 380);
    Kit::Icon(panel, look.closedArt, 440).Top(0, 380).With<Sway>(Vec2(0.f, 8.f), 2.f);
    Kit::Twinkles(panel, {560, 380}).Top(0, 370);

    auto bar = Kit::Bar(panel, "imgProcess", {660, 92}, look.bar).Top(0, 660);
    popup.imgProcess = bar;
    popup.txtProcess = BarCount(bar, "txtProcess");
    Kit::Label(panel, "txtHint", look.hint, Kit::kBody.Sized(44)).Size(740, 150).Top(0, 810);
    popup.btnContinue = Kit::TextButton(panel, "btnContinue", "Continue").Bottom(0, 180);
}

PopupClaimRewards& BuildPopupClaimRewards(SceneObject& parent, std::string name, const ChestLook& look)
{
    auto popup = Kit::Screen<PopupClaimRewards>(parent).Named(std::move(name));
    auto panel = RewardStage(*popup, {1080, 1700});
    BuildStage(*popup, panel, look);
    Kit::Ribbon(panel, look.title, 780, look.ribbon).At(0, 660);
    BuildRewardPlaces(*popup, panel);
    popup->btnTabToClaim = Kit::TextButton(panel, "btnTabToClaim", "Claim").At(0, -700);
    return *popup;
}

} // namespace Vexlo
