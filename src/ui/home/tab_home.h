/*
 * Declares the home tab as a set of widget references and the methods that act on them.
 * BuildTabHome fills the references. OnStart goes through the buttons to attach their clicks, so
 * these must be set by then, whereas OnCreate touches none of them. BuildScreenHome also reaches
 * in, to link treasureHuntProgress to its screen.
 */
#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vexlo
{

class DailyRewardHomeIcon;
class LevelProgress;
class PiggyBankHomeButton;
class StarProgress;
class TreasureHuntProgress;

// The home tab: Play, the ways into the features, and the popups that come up by themselves.
class TabHome final : public _BaseBehaviour
{
public:
    Ref<Button> btnSetting;
    Ref<Button> btnPlay;
    Ref<Button> btnRemoveAds;
    Ref<Button> btnStarterPackGift;
    Ref<Text> txtLevel;
    // The coin counter inside btnCurrency, and the target for coins from the no-ads popup.
    Ref<Text> txtCurrentGold;
    Ref<Button> btnCurrency;
    Ref<TreasureHuntProgress> treasureHuntProgress;
    Ref<StarProgress> starProgress;
    Ref<LevelProgress> levelProgress;
    Ref<DailyRewardHomeIcon> btnDailyReward;
    Ref<PiggyBankHomeButton> piggyBankHomeButton;

    // At every opening of the home screen.
    void Show();
    void RefreshTab();
    void CheckStateFeatureButtons();
    // Static because it works only on what it is given; onShowAction runs only when the feature is
    // enabled.
    static void HandleEnableHomeFeature(bool isEnable, SceneObject& btn,
                                        const std::function<void()>& onShowAction = {});
    void ForceDisableBtnRemoveAds() { UpdateNoAdsHome(); }
    void UpdateNoAdsHome();
    void UpdatePiggyBank();

    void SettingBtnFunction();
    void PlayBtnFunction();
    void RemoveAdsBtnFunction();
    void CurrencyBtnFunction();
    void StarterPackBtnFunction();

    void OnCreate() override;
    void OnStart() override { Init(); }

private:
    void Init();
    void QueueOffersIfDue();
    void QueueRatingIfDue();
    void OnBuyNoAds() { UpdateNoAdsHome(); }
    void OnBuyStarter();
};

TabHome& BuildTabHome(SceneObject& parent);

} // namespace Vexlo
