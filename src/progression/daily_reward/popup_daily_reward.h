/*
 * Declares a popup that holds a list of reward cards, two alternative button groups and a claim
 * panel. The cards are made from a list of saved rewards. The per-frame update does nothing but
 * refresh the countdown, so the cards and groups are not refreshed from there.
 */
#pragma once

#include "core/screens/base_popup.h"
#include "engine/scene/template.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vexlo
{

// Named here only for handles and reference parameters; code that uses their members includes
// their headers itself.
class DailyRewardCard;
class DailyRewardClaimPanel;
struct DailyRewardSave;
struct Reward;

// The board of the day's cards.
class PopupDailyReward final : public BasePopup
{
public:
    Ref<SceneObject> parentCards;
    Template cardTemplate;
    std::vector<Ref<DailyRewardCard>> listCards;
    Ref<SceneObject> groupOpenFree;    // While a card may be opened.
    Ref<SceneObject> groupOpenWithAds; // Otherwise.
    Ref<Text> txtOpenWithAdsCountdown;
    Ref<Button> btnOpenWithAds;
    Ref<DailyRewardClaimPanel> groupClaim;

    // Replaces all cards.
    void InitCards(const std::vector<DailyRewardSave>& rewardSaves);
    void Show() override;

    void OnCreate() override;
    void OnUpdate() override { ShowCountdown(); }

private:
    void CheckCanOpenReward();
    void HandleCardInteraction();
    void ShowCountdown();
    void OnCardOpened(const Reward& reward);
    void OnBtnOpenWithAdsClick();
    void AllowAnotherOpen();
};

PopupDailyReward& BuildPopupDailyReward(SceneObject& parent);

} // namespace Vexlo
