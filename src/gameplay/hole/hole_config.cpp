/*
 * Loads the growth settings, checks them, and turns experience into levels with a cost table
 * chosen by UseSlowXp.
 */
#include "gameplay/hole/hole_config.h"

#include "engine/records/asset.h"

#include <algorithm>

namespace Vexlo
{

using Engine::Require;

HoleConfig HoleConfig::Load()
{
    return Engine::LoadAsset<HoleConfig>("config/hole.json");
}

void HoleConfig::Validate() const
{
    const auto requireTable = [](const std::vector<int>& table, std::string_view field) {
        Require(!table.empty() && std::ranges::min(table) > 0, field, "needs at least one entry, all above 0");
    };
    requireTable(RequiredXpPerLevel, "RequiredXpPerLevel");
    requireTable(RequiredXpPerLevelSlow, "RequiredXpPerLevelSlow");
    Require(BaseSize > 0.f, "BaseSize", "must be above 0");
    Require(SizeIncreasePerLevel != 0.f, "SizeIncreasePerLevel", "must not be 0");
}

int HoleConfig::GetRequiredXp(int level, bool /*isCoinLevel*/) const
{
    // Level 0 or less reads the first entry. The clamp needs a table with at least one entry.
    return xpTable().at(std::clamp(level, 1, static_cast<int>(xpTable().size())) - 1);
}

HoleConfig::Ascent HoleConfig::Climb(int level, int xp) const
{
    // With costs 10 and 20, 35 experience from level 1 pays 10, leaves the loop at level 2 with
    // 25, and then divides: 2 levels gained, 5 left.
    int levels = 0;
    for (; level < std::ssize(xpTable()) && xp >= GetRequiredXp(level); ++level, ++levels)
        xp -= GetRequiredXp(level);
    // From the table's end on all levels cost the same, so any gain takes one division.
    const int required = GetRequiredXp(level);
    return {levels + std::max(xp, 0) / required, xp % required};
}

} // namespace Vexlo
