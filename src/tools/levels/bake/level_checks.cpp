#include "tools/levels/bake/level_checks.h"

#include "gameplay/hole/hole_config.h"
#include "gameplay/hole/hole_layout.h"
#include "gameplay/hud/group_level_objectives.h"
#include "tools/levels/bake/island.h"

namespace Vexlo::LevelChecks
{

namespace
{
constexpr float kTouching = 0.005f;    // world units by which two heights may differ and still be the same
constexpr float kBombClearance = 1.2f; // world units round a bomb, so that it is seen and its neighbours can be taken
constexpr float kSightSlope = 1.43f;   // of the camera's line of sight, which falls at 55 degrees
constexpr float kWidestFit = 0.86f;    // of the hole's diameter

std::string Describe(const PlacedItem& item, const Island& island)
{
    const Vec2 place = item.place - island.center();
    return fmt::format("{} at ({:.1f}, {:.1f})", item.kind->id, place.x, place.y);
}

bool IsBomb(const PlacedItem& item)
{
    return item.kind->role == ItemRole::Bomb;
}

// A hull narrows towards its top and its foot, so it can only be stacked squarely.
bool IsHull(const PlacedItem& item)
{
    return item.kind->colliders.front().type == ItemShape::Type::Hull;
}

// The second is no lower than the first. Tells whether it rests on it.
bool CheckPair(const PlacedItem& lower, const PlacedItem& upper, const Island& island)
{
    const float clearance = IsBomb(lower) != IsBomb(upper) ? kBombClearance : 0.f;
    const bool isFar =
        glm::distance(lower.place, upper.place) > (lower.kind->width + upper.kind->width) / 2.f + clearance;
    if (isFar || upper.bottom > lower.top() + kTouching)
        return false;
    const float gap = lower.GapTo(upper);
    if (upper.bottom > lower.top() - kTouching)
        return IsHull(lower) || IsHull(upper) ? lower.place == upper.place : gap < 0.f;
    if (gap < clearance)
        throw LevelFault(fmt::format("{} {} {}", Describe(lower, island), gap < 0.f ? "overlaps" : "is too close to",
                                     Describe(upper, island)));
    return false;
}

// Whether the item stands between the camera and the middle of the bomb.
bool Hides(const PlacedItem& item, const PlacedItem& bomb)
{
    const Vec2 toBomb = bomb.place - item.place;
    if (toBomb.y <= 0.f || std::abs(toBomb.x) > item.Reach({1.f, 0.f}))
        return false;
    return item.top() > bomb.top() / 2.f + (toBomb.y - item.Reach({0.f, 1.f})) * kSightSlope;
}

void CheckBombsAreSeen(const PlacedItems& items, const Island& island)
{
    for (const PlacedItem& bomb : items)
    {
        if (!IsBomb(bomb))
            continue;
        const auto cover = std::ranges::find_if(items, [&](const PlacedItem& item) { return Hides(item, bomb); });
        if (cover != items.end())
            throw LevelFault(Describe(*cover, island) + " hides " + Describe(bomb, island));
    }
}

float Diameter(int holeLevel, const HoleConfig& hole)
{
    return hole.BaseSize + static_cast<float>(holeLevel - 1) * hole.SizeIncreasePerLevel;
}

bool Fits(const ItemKind& kind, int holeLevel, const HoleConfig& hole)
{
    return kind.width <= kWidestFit * Diameter(holeLevel, hole);
}

// An item falls in once its middle is over the opening, and the opening comes nearest to a wall where the body stops.
bool IsWithinReach(const PlacedItem& item, int holeLevel, const Island& island, const HoleConfig& hole)
{
    const float diameter = Diameter(holeLevel, hole);
    return island.IsWithinReach(item.place, kHoleBodyRadius * diameter, kHoleOpeningRadius * diameter);
}
} // namespace

void CheckPlacement(const PlacedItems& items, const Island& island)
{
    // From left to right, so that each item need only be held against those that follow it closely.
    PlacedItems sorted = items;
    const auto leftEdge = [](const PlacedItem& item) { return item.place.x - item.kind->width / 2.f; };
    std::ranges::sort(sorted, {}, leftEdge);

    std::vector<bool> isCarried(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        const float reach = leftEdge(sorted[i]) + sorted[i].kind->width + kBombClearance;
        for (size_t j = i + 1; j < sorted.size() && leftEdge(sorted[j]) < reach; ++j)
        {
            const auto [lower, upper] = sorted[i].bottom <= sorted[j].bottom ? std::pair(i, j) : std::pair(j, i);
            if (CheckPair(sorted[lower], sorted[upper], island))
                isCarried[upper] = true;
        }
        if (sorted[i].bottom > 0.f ? !isCarried[i] : !island.Holds(sorted[i]))
            throw LevelFault(Describe(sorted[i], island) + " has no ground under it");
    }
    CheckBombsAreSeen(items, island);
}

void CheckReach(const PlacedItems& items, const Island& island, const HoleConfig& hole)
{
    const int highest = HighestHoleLevel(items, hole);
    for (const PlacedItem& item : items)
    {
        int level = 1;
        while (level <= highest && !Fits(*item.kind, level, hole))
            ++level;
        if (!IsBomb(item) && level <= highest && !IsWithinReach(item, level, island, hole))
            throw LevelFault(fmt::format("{} is out of reach of the hole at level {}, the first that takes it",
                                         Describe(item, island), level));
    }
}

int HighestHoleLevel(const PlacedItems& items, const HoleConfig& hole)
{
    int needed = 0;
    for (int level = 1;; ++level)
    {
        int within = 0;
        for (const PlacedItem& item : items)
            within += Fits(*item.kind, level, hole) ? item.kind->exp : 0;
        needed += hole.GetRequiredXp(level);
        if (within < needed)
            return level;
    }
}

void CheckObjectives(const std::vector<LevelObjective>& objectives, const PlacedItems& items, const HoleConfig& hole)
{
    if (std::ssize(objectives) > GroupLevelObjectives::kSlotCount)
        throw LevelFault(fmt::format("there are {} objectives, and the bar has {} slots", objectives.size(),
                                     GroupLevelObjectives::kSlotCount));

    const int holeLevel = HighestHoleLevel(items, hole);
    for (const LevelObjective& objective : objectives)
    {
        const auto isWanted = [&](const PlacedItem& item) {
            return item.kind->id == objective.itemId && !IsBomb(item);
        };
        const auto count = std::ranges::count_if(items, isWanted);
        if (objective.number < 1 || count < objective.number)
            throw LevelFault(fmt::format("the objective asks for {} of {}, and the level has {}", objective.number,
                                         objective.itemId, count));
        if (!Fits(*std::ranges::find_if(items, isWanted)->kind, holeLevel, hole))
            throw LevelFault(
                fmt::format("the hole only reaches level {}, too small for {}", holeLevel, objective.itemId));
    }
}

} // namespace Vexlo::LevelChecks
