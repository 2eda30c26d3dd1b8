#pragma once

namespace Vexlo
{

// Where an offer is shown, for analytics. The last three are the shop popup, by who opened it.
enum class IAPPosition
{
    Home,
    ShopHome,
    EndGame,
    LifeRefill,
    HelperRefill,
    NoAds,
    EndGameShop,
    LifeRefillShop,
    HelperShop,
};

} // namespace Vexlo
