#pragma once

#include "core/screens/base_popup.h"
#include "core/screens/ui_config_remote_ra.h"

namespace Engine
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Vexlo
{

// Fills the lives for coins, or adds some for a rewarded ad.
class PopUpRefillLives final : public BasePopup, public IRemoteUI
{
public:
    static constexpr int kRefillPrice = 900;

    Ref<Button> btnRefillLives;
    Ref<Image> imgHeartFill;
    Ref<Image> imgDisabledBtnRefill;
    Ref<Text> txtLivesCountdown;
    Ref<Button> btnWatchAds;
    UIConfigRemoteRA mainPanelRewardConfig;
    Ref<Text> txtLivesFree;
    Ref<RectTransform> mainPanelBG;

    std::string TWEEN_FILL_LIVES() const;

    bool IsEnableRewardAds() const override;
    void UpdateUIByRewardConfig() override;
    void Show() override;
    void Hide() override;
    void BtnRefillLivesFunction();
    void BtnRefillLivesByAds();

    void OnStart() override;

private:
    void OnShow();
    void OnAdWatched();
    // Sets the lives to that number, and closes the popup when the heart has filled.
    void SetLife(int livesAdded);
};

// The coins of the pack under it fly to `coinCounter`.
PopUpRefillLives& BuildPopUpRefillLives(SceneObject& parent, SceneObject& coinCounter);

} // namespace Vexlo
