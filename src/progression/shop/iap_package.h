#pragma once

#include "core/registry/base_behaviour.h"
#include "progression/shop/iap_position.h"
#include "services/purchase/iap_config.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vexlo
{

// One offer on screen: a buy button and a price. It grants nothing; it asks the purchase controller to buy, and
// answers to the outcome with its effects and a report.
class IAPPackage : public _BaseBehaviour
{
public:
    IAPPosition iapPosition = IAPPosition::Home;
    ProductType productType = ProductType::Consumable;
    // While the shop popup is shown, only its own packs answer to an outcome.
    bool isInsidePopup = false;
    bool idSplitPlatform = false;
    std::string idAndroid; // The id that is used on every platform.
    std::string idIOS;
    // With this set, outcomes are ignored while one of the objects is active.
    bool ignorePackage = false;
    std::vector<Ref<SceneObject>> ignoreObjects;
    Ref<Button> btnPurchase;
    Ref<Text> txtPrice;
    Signal<> onPurchaseSuccess;
    Signal<> onPurchaseFail;

    const std::string& ActiveID() const { return idAndroid; }
    std::vector<std::string> GetProductsID() const;

    virtual void BtnPurchaseFunction();
    void OnPurchaseSuccess(const std::string& productID);
    void OnPurchaseFail(const std::string& productID);

    void OnEnable() override;
    void OnStart() override;

protected:
    virtual void Init();
    virtual void PurchaseSuccessCallback() {}
    virtual void PurchaseFailCallback() {}

private:
    void OnInitIAPDone();
    bool TakeOutcome(const std::string& productID);
    void Report(bool isSuccess) const;

    bool m_IsAwaitingOutcome = false;
};

} // namespace Vexlo
