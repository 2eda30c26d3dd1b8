#include "support/harness/bot/appetite.h"

#include "gameplay/hole/hole.h"
#include "gameplay/items/base_item.h"
#include "gameplay/items/item_catalog.h"
#include "gameplay/level/level_controller.h"

namespace Vexlo
{
namespace
{

constexpr float kWidestFit = 0.93f;    // share of the hole's diameter
constexpr float kBombMargin = 0.45f;   // units between the opening and a bomb's middle, beyond which it cannot tip in
constexpr float kObjectiveWorth = 4.f; // in experience points, on top of twice the item's own
constexpr float kIdleWorth = 0.01f;    // of a point of experience that is not needed
constexpr float kStopCost = 2.f;       // units of way that going for anything at all is worth

// Whether the hole can be under it and still clear of the bombs.
bool IsSafe(const Vec2& place, float reach, std::span<const Hazard> hazards)
{
    return Intrusion(place, hazards) < reach;
}

} // namespace

bool Morsel::isLeft() const
{
    return item && item->isRunning() && !item->IsCollected() && center().y > 0.f;
}

Vec3 Morsel::center() const
{
    return item->object().TransformPoint(kUp * (kind->height / 2));
}

Appetite::Appetite(const LevelController& level) : m_Level(level)
{
    const std::vector<LevelObjective>& objectives = level.GetLevelData().levelObjectives;
    for (BaseItem* item : level.GetAllItemHolder().GetAllInChildren<BaseItem>())
    {
        const ItemKind* kind = ItemCatalog::Get().Find(item->object().name());
        if (!kind)
            continue;
        Morsel morsel{.item = item, .kind = kind, .width = kind->width * item->object().localScale().x};
        if (const auto found = std::ranges::find(objectives, kind->id, &LevelObjective::itemId);
            found != objectives.end())
            morsel.objective = static_cast<int>(found - objectives.begin());
        (kind->role == ItemRole::Bomb ? m_Bombs : m_Morsels).push_back(std::move(morsel));
    }
}

std::vector<Hazard> Appetite::Hazards() const
{
    std::vector<Hazard> hazards;
    for (const Morsel& bomb : m_Bombs)
        if (bomb.isLeft())
            hazards.push_back({OnFloor(bomb.center()), m_Level.GetHolePlayer().Size() / 2 + kBombMargin});
    return hazards;
}

bool Appetite::Fits(const Morsel& morsel) const
{
    return morsel.width <= kWidestFit * m_Level.GetHolePlayer().Size();
}

// True unless what is within reach now is enough for every objective. A coin level has none, and is all growing.
bool Appetite::MustGrow() const
{
    std::vector<int> missing;
    for (const LevelObjective& objective : m_Level.GetLevelData().levelObjectives)
        missing.push_back(objective.number);
    for (const Candidate& candidate : m_Candidates)
        if (candidate.morsel->objective >= 0)
            --missing[candidate.morsel->objective];
    return missing.empty() || std::ranges::max(missing) > 0;
}

float Appetite::WorthOf(const Morsel& morsel, bool mustGrow) const
{
    const auto exp = static_cast<float>(morsel.kind->exp);
    const bool isWanted = morsel.objective >= 0 && m_Level.GetLevelData().levelObjectives[morsel.objective].number > 0;
    if (isWanted)
        return kObjectiveWorth + 2 * exp;
    return mustGrow ? exp : exp * kIdleWorth;
}

void Appetite::ListCandidates(std::span<const Hazard> hazards)
{
    std::erase_if(m_Morsels, [](const Morsel& morsel) { return !morsel.item || morsel.item->IsCollected(); });
    std::vector<const Morsel*> tooBig;
    for (const Morsel& morsel : m_Morsels)
        if (!Fits(morsel))
            tooBig.push_back(&morsel);

    m_Candidates.clear();
    const float radius = m_Level.GetHolePlayer().Size() / 2;
    for (Morsel& morsel : m_Morsels)
    {
        if (!Fits(morsel) || morsel.shunnedUntil > Time::time() || !morsel.isLeft())
            continue;
        const Vec3 center = morsel.center();
        const auto carriesIt = [&](const Morsel* base) {
            return glm::distance(OnFloor(base->item->object().position()), OnFloor(center)) < base->width / 2;
        };
        const bool isPerched = center.y > morsel.kind->height && std::ranges::any_of(tooBig, carriesIt);
        if (!isPerched && IsSafe(OnFloor(center), radius - 0.4f * morsel.width, hazards))
            m_Candidates.push_back({&morsel, OnFloor(center), 0.f});
    }
}

// What shares a cell with an item mostly falls with it, so a heap outweighs a nearer stray.
Morsel* Appetite::Choose(const FloorMap& map, const Vec2& from, std::span<const Hazard> hazards)
{
    ListCandidates(hazards);
    const bool mustGrow = MustGrow();
    m_CellWorth.assign(map.cellCount(), 0.f);
    for (Candidate& candidate : m_Candidates)
        m_CellWorth[map.CellAt(candidate.place)] += candidate.worth = WorthOf(*candidate.morsel, mustGrow);

    Morsel* best = nullptr;
    float bestScore = 0.f;
    for (const Candidate& candidate : m_Candidates)
    {
        const float way = std::max(glm::distance(from, candidate.place), map.WayLength(candidate.place)) + kStopCost;
        const float score = std::sqrt(candidate.worth * m_CellWorth[map.CellAt(candidate.place)]) / (way * way);
        if (score > bestScore)
        {
            bestScore = score;
            best = candidate.morsel;
        }
    }
    return best;
}

} // namespace Vexlo
