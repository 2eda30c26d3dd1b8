/*
 * Looks up what a swallowed coin is worth by its item id. The comparison is exact: "coin_big"
 * gives 2, but "Coin_Big" gives 0.
 */
#include "gameplay/items/collect_item_data.h"

namespace Vexlo
{
namespace
{

constexpr std::pair<std::string_view, int> _dictCoinByCoinId[] = {
    {"coin_small", 1}, {"coin_big", 2}, {"coin_cat", 5}, {"coin_chinese", 10}, {"coin_pig", 500},
};

} // namespace

int CollectItemData::GetCoinValue() const
{
    for (const auto& [coinId, value] : _dictCoinByCoinId)
        if (coinId == itemID)
            return value;
    Log::Warning("The coin {} has no value", itemID);
    return 0;
}

} // namespace Vexlo
