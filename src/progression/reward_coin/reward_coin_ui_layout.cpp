/*
 * Builds the coin card in code and fills the references that RewardCoinUI works with. Texts whose
 * content depends on the configuration or the clock start empty, and the card writes them when it
 * is refreshed.
 */
#include "engine/canvas/shine_effect.h"
#include "progression/reward_coin/reward_coin_ui.h"
#include "progression/shop/pack_layout.h"

namespace Vexlo
{

RewardCoinUI& BuildRewardCoinUI(SceneObject& parent, SceneObject& coinCounter)
{
    auto card = Kit::Plate(parent, "rewardCoinUI", "card_green", {kBundleCardSize.x, 230}).With<RewardCoinUI>();
    Kit::Plate(card, "glow", "glow", {260, 210}).Left(135, 6);
    Kit::Icon(card, "shop/coins_2", 260).Left(135, 28);
    Kit::Label(card, "txtTitle", "Free Coins", Kit::kNumber.Sized(54)).Size(330, 76).Left(425, 50).AlignLeft();
    card->txtCoinReceived = Kit::IconLabel(card, "txtCoinReceived", "coin", "", Kit::kHeading.In(Kit::kYellow))
                                .Pivot(0.f, 0.5f)
                                .Left(260, -32);
    card->currencyEffect = AddCoinFlight(card, &coinCounter);

    auto button = Kit::BlankButton(card, "btnClaimAds", Kit::Tone::Blue, {380, 140}).Right(215, 4);
    // The grey sprite alone marks the disabled state, so no tint is laid over it.
    button->disabledTint = kWhite;
    card->btnClaimAds = button;
    // The same widget serves as the button to press and as the image whose sprite changes.
    card->btnImage = button;
    card->shinyUIEffect = button.With<ShineEffect>();
    card->spriteEnabled = Kit::TonedSprite("button", Kit::Tone::Blue);
    card->spriteDisabled = Kit::TonedSprite("button", Kit::Tone::Grey);

    Kit::Icon(button, "video", 84).Left(66, 12);
    // This label and txtAvailableIn overlap in the button, and SetClaimable shows one at a time.
    card->txtCountRemaining = Kit::Label(button, "txtCountRemaining", "").Fill(114, 0, 24, 20);
    card->txtAvailableIn = Kit::Label(button, "txtAvailableIn", "", Kit::kSmall.Sized(38)).Fill(114, 8, 24, 28);
    card->objNoti = Kit::Dot(button, "objNoti").TopRight(14, 10);
    return *card;
}

} // namespace Vexlo
