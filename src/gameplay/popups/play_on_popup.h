#pragma once

#include "core/screens/base_popup.h"
#include "core/screens/ui_config_remote_ra.h"

namespace Engine
{
class Button;
class RectTransform;
class Text;
} // namespace Engine

namespace Vexlo
{

// What the two lose popups share: the offer to play on for coins or for a rewarded ad.
class PlayOnPopup : public BasePopup, public IRemoteUI
{
public:
    bool isByBomb = false;
    Ref<Button> btnPlayOn;
    Ref<Text> txtNumberCoinPlayOn;
    Ref<SceneObject> notEnoughGoldWarning;
    Ref<Text> txtBtnWatchAds;
    UIConfigRemoteRA mainPanelConfig;
    Ref<RectTransform> popupBG;

    virtual void SetActionPlayOn(std::function<void()> action) { m_PlayOnAction = std::move(action); }
    virtual void SetActionPlayOnAds(std::function<void()> action) { m_PlayOnAds = std::move(action); }

    bool IsEnableRewardAds() const override;
    void UpdateUIByRewardConfig() override;
    void Show() override;
    void OnHideClick() override;
    void SetActive(bool isActive) override;

    void OnCreate() override;

protected:
    // `ordinal` is "1st" or "2nd", as the tracking events name the popup.
    explicit PlayOnPopup(std::string_view ordinal) : m_Ordinal(ordinal) {}

    virtual Button& adButton() const = 0;
    // The player closed the popup and it has gone. Hiding it in any other way does not lead on.
    virtual void OnDeclined() = 0;

private:
    void PlayOnForCoins();
    void PlayOnForAd();
    void OnAdWatched();
    void PlayOn(const std::function<void()>& action);

    std::string m_Ordinal;
    std::function<void()> m_PlayOnAction;
    std::function<void()> m_PlayOnAds;
    bool m_IsDeclined = false;
};

} // namespace Vexlo
