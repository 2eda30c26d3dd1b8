/*
 * Sifts groups of items down to those that have room on an island. Trimmed goes through the groups
 * in order and tests each item against the clearing, the island, the items placed earlier and the
 * groups already kept, so an earlier group wins over a later one.
 */
#include "tools/levels/bake/trimming.h"

#include "tools/levels/bake/island.h"

namespace Vexlo
{

namespace
{
constexpr float kClearingRadius = 2.6f; // world units

// Only the elbow room of `other` counts, so swapping the two can change the answer. The squared
// distance rules out far items before GapTo is asked.
bool IsCrowdedBy(const PlacedItem& item, const PlacedItems& others)
{
    return std::ranges::any_of(others, [&](const PlacedItem& other) {
        const float apart = (item.kind->width + other.kind->width) / 2.f + other.elbowRoom;
        const Vec2 between = other.place - item.place;
        return glm::dot(between, between) < apart * apart && item.GapTo(other) < other.elbowRoom;
    });
}
} // namespace

PlacedItems Joined(const std::vector<PlacedItems>& groups)
{
    PlacedItems items;
    for (const PlacedItems& group : groups)
        items.insert(items.end(), group.begin(), group.end());
    return items;
}

std::vector<PlacedItems> SplitIntoStacks(const std::vector<PlacedItems>& copies)
{
    std::vector<PlacedItems> stacks;
    for (const PlacedItem& item : Joined(copies))
    {
        // A bottom of exactly 0 opens a stack: bottoms 0, 1, 0 give two. The first item must have
        // it, since back() needs a stack.
        if (item.bottom == 0.f)
            stacks.emplace_back();
        stacks.back().push_back(item);
    }
    return stacks;
}

bool IsInClearing(const PlacedItem& item, const Vec2& start)
{
    return glm::distance(item.place, start) < kClearingRadius;
}

PlacedItems Trimmed(const std::vector<PlacedItems>& groups, const PlacedItems& earlier, const Island& island)
{
    PlacedItems kept;
    const auto hasRoom = [&, start = island.Start()](const PlacedItem& item) {
        return !IsInClearing(item, start) && island.Holds(item) && !IsCrowdedBy(item, earlier) &&
               !IsCrowdedBy(item, kept);
    };
    // A group joins `kept` only once all its items have passed, so they are not tested against one
    // another.
    for (const PlacedItems& group : groups)
        if (std::ranges::all_of(group, hasRoom))
            kept.insert(kept.end(), group.begin(), group.end());
    return kept;
}

} // namespace Vexlo
