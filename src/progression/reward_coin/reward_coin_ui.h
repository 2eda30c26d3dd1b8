#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/sprite.h"

namespace Engine
{
class Button;
class Image;
class ShineEffect;
class Text;
} // namespace Engine

namespace Vexlo
{

class UICurrencyEffect;

// The shop's card of free coins: the offer, the claims left today and the cooldown.
class RewardCoinUI final : public _BaseBehaviour
{
public:
    Ref<Button> btnClaimAds;
    Ref<Image> btnImage;
    Ref<Text> txtCoinReceived;
    Ref<Text> txtCountRemaining;
    Ref<Text> txtAvailableIn;
    Ref<SceneObject> objNoti;
    Ref<UICurrencyEffect> currencyEffect;
    Ref<ShineEffect> shinyUIEffect;
    Sprite spriteEnabled;
    Sprite spriteDisabled;

    // Hidden when there is no offer, or the day's claims are made.
    void UpdateShowState();
    void HandleCheckButtonState();
    void UpdateRemainingText();
    void SetBtnInteractable() { SetClaimable(true); }
    void SetBtnNonInteractable() { SetClaimable(false); }

    void OnDayReset();
    void OnClaimAvailable();
    void OnRewardClaimed();
    void OnBtnClaimAdsClick();

    void OnStart() override;
    void OnUpdate() override;

private:
    void SetClaimable(bool isClaimable);
};

// The claimed coins fly to `coinCounter`.
RewardCoinUI& BuildRewardCoinUI(SceneObject& parent, SceneObject& coinCounter);

} // namespace Vexlo
