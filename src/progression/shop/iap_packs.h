#pragma once

#include "progression/shop/iap_package.h"

// The kinds of pack, which differ in what they do after a purchase.
namespace Vexlo
{

class UICurrencyEffect;

// Lets coins fly for each payout of gold.
class IAPBundle : public IAPPackage
{
public:
    Ref<UICurrencyEffect> currencyEffect;

protected:
    void PurchaseSuccessCallback() override;
};

// Gone once ads are off.
class IAPNoAds final : public IAPPackage
{
public:
    void RefreshUI();

    void OnCreate() override;
    void OnEnable() override;

private:
    void PurchaseSuccessCallback() override { RefreshUI(); }
};

// Gone once ads are off, and takes the no-ads offer with it.
class IAPNoAdsBonus final : public IAPBundle
{
public:
    void RefreshUI();

    void OnCreate() override;

private:
    void PurchaseSuccessCallback() override;
};

// Gone once it is owned.
class IAPStarterPack final : public IAPBundle
{
public:
    void RefreshUI();

    void OnCreate() override;
    void OnEnable() override;

private:
    void PurchaseSuccessCallback() override;
};

// Lets the banked coins fly. The purchase controller pays them out, whether or not this pack is there.
class IAPPiggyBank final : public IAPBundle
{
    void PurchaseSuccessCallback() override;
};

// Shows a pack's contents with or without the two boosters.
class IAPResourceHolder final : public _BaseBehaviour
{
public:
    Ref<SceneObject> groupItemWithBoosters;
    Ref<SceneObject> groupItemNoBoosters;

    void OnEnable() override;
};

} // namespace Vexlo
