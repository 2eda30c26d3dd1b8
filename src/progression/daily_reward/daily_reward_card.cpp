/*
 * Shows one card of the board and turns it over when tapped. A tap claims the reward through the
 * controller first and then plays the flip, whose end hands the reward to the callback given in
 * SetData.
 */
#include "progression/daily_reward/daily_reward_card.h"

#include "engine/tween/tween.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "progression/daily_reward/daily_reward_save_data.h"

namespace Vexlo
{
namespace
{

constexpr float kFlipSeconds = 0.25f;
constexpr float kTurnedOver = 180.f; // degrees

} // namespace

void DailyRewardCard::OnCreate()
{
    btnCard->onClick.Add(this, &DailyRewardCard::OnBtnCardClick);
}

void DailyRewardCard::SetData(const DailyRewardSave& rewardSave, int place, std::function<void(const Reward&)> onOpened)
{
    // The place doubles as the index into the saved board, which ClaimReward uses.
    index = place;
    onCardOpened = std::move(onOpened);
    cardOpened->SetActive(rewardSave.isClaimed);
    btnCard->SetInteractable(!rewardSave.isClaimed);
    DailyRewardFace::SetData(rewardSave.reward);
}

void DailyRewardCard::HandleCheckCardInteraction()
{
    if (!cardOpened->activeSelf())
        btnCard->SetInteractable(dailyRewardData().canOpenReward);
}

void DailyRewardCard::OnBtnCardClick()
{
    // SetData makes every unclaimed card tappable, so the allowance is checked here too.
    if (!dailyRewardData().canOpenReward)
        return;
    dailyRewardController().ClaimReward(index);
    btnCard->SetInteractable(false);
    DOOpenEffect();
}

void DailyRewardCard::DOOpenEffect()
{
    // The face starts turned over, so that it reads the right way round once the card is.
    cardOpened->SetLocalEulerAngles({0.f, kTurnedOver, 0.f});
    const auto turn = [this](float degrees) {
        object().SetLocalEulerAngles({0.f, degrees, 0.f});
        // The face appears past 90 degrees, when the card is edge-on: at 80 it is still hidden, at
        // 100 it shows.
        cardOpened->SetActive(degrees > kTurnedOver / 2.f);
    };
    Tween::Value(this, 0.f, kTurnedOver, kFlipSeconds, turn).OnComplete([this] { FinishFlip(); });
}

void DailyRewardCard::FinishFlip()
{
    object().SetLocalRotation(kNoRotation);
    // Card and face are each at 180 degrees by now, which adds up to a full turn, so clearing both
    // together changes nothing on screen.
    cardOpened->SetLocalRotation(kNoRotation);
    onCardOpened(m_Reward);
}

} // namespace Vexlo
