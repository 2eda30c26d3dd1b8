/*
 * Names the products by the ids under which the store knows them, split into two namespaces by
 * whether they are consumable. Purchase requests, outcomes and price lookups match products by
 * these strings, so each must equal the store's entry letter for letter. A new product that can be
 * bought repeatedly also has to join `ConsumableIDs`.
 */
#pragma once

#include <array>
#include <string_view>

// The products' ids in the store.
namespace Vexlo::IAPConsumableID
{

// Not in `ConsumableIDs`, so code that walks that list does not meet it.
inline constexpr std::string_view STARTER_PACK = "com.tarnlow.bundle.1";
// Bundle numbers run one ahead of the pack sizes, since the starter pack holds number 1.
inline constexpr std::string_view SMALL_PACK = "com.tarnlow.bundle.2";
inline constexpr std::string_view MEDIUM_PACK = "com.tarnlow.bundle.3";
inline constexpr std::string_view LARGE_PACK = "com.tarnlow.bundle.4";
inline constexpr std::string_view EXTRA_LARGE_PACK = "com.tarnlow.bundle.5";
inline constexpr std::string_view SUPREME_PACK = "com.tarnlow.bundle.6";
inline constexpr std::string_view GOLD_1 = "com.tarnlow.coin.1";
inline constexpr std::string_view GOLD_2 = "com.tarnlow.coin.2";
inline constexpr std::string_view GOLD_3 = "com.tarnlow.coin.3";
inline constexpr std::string_view GOLD_4 = "com.tarnlow.coin.4";
inline constexpr std::string_view GOLD_5 = "com.tarnlow.coin.5";
inline constexpr std::string_view GOLD_6 = "com.tarnlow.coin.6";
inline constexpr std::string_view LIFE_PACK = "com.tarnlow.life.pack";
// Reported under two names, depending on whether the bank is full.
inline constexpr std::string_view PIGGY_BANK = "com.tarnlow.piggy.bank";

// Those that can be bought again and again.
inline constexpr std::array ConsumableIDs{SMALL_PACK, MEDIUM_PACK, LARGE_PACK, EXTRA_LARGE_PACK, SUPREME_PACK,
                                          GOLD_1,     GOLD_2,      GOLD_3,     GOLD_4,           GOLD_5,
                                          GOLD_6,     LIFE_PACK,   PIGGY_BANK};

} // namespace Vexlo::IAPConsumableID

namespace Vexlo::IAPNonConsumableID
{

inline constexpr std::string_view NO_ADS = "com.tarnlow.no.ads";
inline constexpr std::string_view NO_ADS_BUNDLE = "com.tarnlow.no.ads.bundle";

} // namespace Vexlo::IAPNonConsumableID
