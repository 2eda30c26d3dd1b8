/*
 * Builds the daily reward popup and its home icon in code, and wires the parts into the fields
 * that their classes use. The cards and the claim panel share BuildViews, at different sizes.
 * Parts that are shown in turn are laid over the same spot, so the classes that switch them must
 * keep them exclusive. The card is built once as a template, which the popup copies for each saved
 * reward.
 */
#include "engine/records/reflect.h"
#include "progression/daily_reward/daily_reward_card.h"
#include "progression/daily_reward/daily_reward_claim_panel.h"
#include "progression/daily_reward/daily_reward_home_icon.h"
#include "progression/daily_reward/popup_daily_reward.h"
#include "progression/rewards/reward_layout.h"

namespace Vexlo
{
namespace
{

const Vec2 kCardSize{238.f, 281.f};
constexpr Color kRestingTint = Color::Hex(0xCFCBE2);
constexpr float kFootY = 1185.f; // from the panel's top

// One view for each kind, with an icon of that size over its amount.
void BuildViews(DailyRewardFace& face, SceneObject& parent, float size)
{
    for (const RewardTypes kind : EnumValues<RewardTypes>())
    {
        // This kind gets no view, so a face given such a reward stays blank.
        if (kind == RewardTypes::NoAds)
            continue;
        auto view = Kit::Box(parent, std::string(EnumName(kind))).Off().With<RewardDisplayGroup>();
        view->rewardType = kind;
        // Offsets and text scale with the icon: at 140 it sits 30.8 up with text of 50.4, at 400
        // it sits 88 up with text of 144.
        view->icon = Kit::Icon(view, RewardArt(kind), size).At(0, size * 0.22f);
        view->txtAmount = Kit::Label(view, "txtAmount", "", Kit::kTitle.Sized(size * 0.36f))
                              .Size(size * 1.3f, size * 0.5f)
                              .At(0, size * -0.46f);
        face.listRewardGroups.emplace_back(*view);
    }
    // The order must match the index worked out in SetGoldRewardIcon: first the heap below 100
    // coins, last the one from 200.
    face.listSprCoins = {Kit::IconSprite("coin"), Kit::IconSprite("daily/coin_stack"), Kit::IconSprite("coin_pile"),
                         Kit::IconSprite("daily/coin_pot")};
}

void BuildCard(SceneObject& object)
{
    auto card = Kit::Adopt(object, kCardSize).With<DailyRewardCard>();
    auto back = Kit::TapArea(card, "btnCard", kCardSize);
    back->disabledTint = kRestingTint;
    Kit::Plate(back, "back", "daily/card_back", kCardSize);
    card->btnCard = back;

    auto face = Kit::Plate(card, "cardOpened", "daily/card_face", kCardSize);
    card->cardOpened = face;
    // The views are children of the face, so the reward stays hidden until the flip switches the
    // face on.
    BuildViews(*card, face, 140);
}

DailyRewardClaimPanel& BuildClaimPanel(SceneObject& popup)
{
    auto panel = Kit::Shade(popup, "groupClaim", kStageShade).Off().With<DailyRewardClaimPanel>();
    RewardLight(panel).At(0, 150);
    Kit::Ribbon(panel, "You Got", 720, Kit::Tone::Gold).At(0, 580);

    auto prize = Kit::Box(panel, "prize").At(0, 70);
    BuildViews(*panel, prize, 400);
    // Show scales this box, and the views inside it grow along.
    panel->prize = prize;

    // Shares its place with btnClaimX2, since Show switches on one or the other.
    panel->btnClaimNoAds = Kit::TextButton(panel, "btnClaimNoAds", "Claim").At(0, -400);
    panel->btnClaimX2 =
        Kit::IconTextButton(panel, "btnClaimX2", "video", "Claim x2", Kit::Tone::Green, {600, 160}).At(0, -400);
    panel->btnClaim = Kit::TextButton(panel, "btnClaim", "Claim", Kit::Tone::Blue, {420, 130}).At(0, -575);
    return *panel;
}

// Two plates in one place: the invitation to pick while an open is allowed, the countdown
// otherwise.
void BuildFoot(PopupDailyReward& popup, SceneObject& panel)
{
    const Vec2 size{760.f, 170.f};
    auto free = Kit::Plate(panel, "groupOpenFree", "inset", size).Top(0, kFootY);
    Kit::Icon(free, "gift", 120).Left(100, 4);
    Kit::Label(free, "txtPick", "Pick a card to reveal your gift!", Kit::kBody).Fill(190, 16, 50, 16);
    popup.groupOpenFree = free;

    auto wait = Kit::Plate(panel, "groupOpenWithAds", "inset_dark", size).Top(0, kFootY);
    popup.groupOpenWithAds = wait;
    popup.txtOpenWithAdsCountdown =
        Kit::Label(wait, "txtOpenWithAdsCountdown", "", Kit::kMessage.Sized(46)).Fill(70, 16, 70, 16);
    // As a child of the waiting plate, the button vanishes with it while a free open is left,
    // whatever its own state.
    popup.btnOpenWithAds =
        Kit::IconTextButton(wait, "btnOpenWithAds", "video", "Open Now", Kit::Tone::Green, {580, 150}).At(0, -190);
}

} // namespace

PopupDailyReward& BuildPopupDailyReward(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupDailyReward>(parent);
    auto panel = Kit::PopupFrame(*popup, "Daily Reward", {920, 1370});
    // Three cards of 238 and two gaps of 22 take 758, within the frame's 920.
    popup->parentCards = Kit::Grid(panel, "parentCards", 3, {22, 22}).Top(0, 620);
    popup->cardTemplate = Template("card", BuildCard);
    BuildFoot(*popup, panel);
    popup->groupClaim = BuildClaimPanel(popup);
    return *popup;
}

DailyRewardHomeIcon& BuildDailyRewardHomeIcon(SceneObject& parent)
{
    auto button = Kit::FeatureButton(parent, "btnDailyReward", "calendar", "", Kit::Tone::Green);
    auto icon = button.With<DailyRewardHomeIcon>();
    icon->btnDailyReward = button;
    button->disabledTint = kRestingTint;
    auto timer = Kit::Caption(button).Named("txtTimer");
    icon->txtTimer = timer;
    // Placed beside the timer under the same parent, as CheckState shows one of the two at a time.
    icon->txtLevelUnlock =
        Kit::Label(*timer.object().parent(), "txtLevelUnlock", "", Kit::kFigure.Sized(30)).Fill(14, 3, 14, 0);
    icon->lockObj = Kit::Icon(button, "lock", 76).Named("lockObj").At(52, -2);
    return *icon;
}

} // namespace Vexlo
