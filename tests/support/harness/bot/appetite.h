#pragma once

#include "support/harness/bot/floor_map.h"

namespace Vexlo
{

class BaseItem;
class LevelController;
struct ItemKind;

// An item of the level, as the bot keeps track of it.
struct Morsel
{
    Ref<BaseItem> item;
    const ItemKind* kind = nullptr;
    float width = 0.f;
    int objective = -1;        // its index among the level's objectives
    double shunnedUntil = 0.0; // game time; it would not fall in

    // Neither swallowed nor on its way down.
    bool isLeft() const;
    // Its middle, wherever it has tumbled.
    Vec3 center() const;
};

// Chooses what to go for: the objectives that fit, and experience for as long as some do not.
class Appetite
{
public:
    explicit Appetite(const LevelController& level);

    // The best for the way that it takes, by the ways last found on the map. Null when nothing is worth a try.
    Morsel* Choose(const FloorMap& map, const Vec2& from, std::span<const Hazard> hazards);
    // Round each bomb that the hole could swallow.
    std::vector<Hazard> Hazards() const;

private:
    struct Candidate
    {
        Morsel* morsel;
        Vec2 place;
        float worth;
    };

    bool Fits(const Morsel& morsel) const;
    bool MustGrow() const;
    float WorthOf(const Morsel& morsel, bool mustGrow) const;
    void ListCandidates(std::span<const Hazard> hazards);

    const LevelController& m_Level;
    std::vector<Morsel> m_Morsels;
    std::vector<Morsel> m_Bombs;
    std::vector<Candidate> m_Candidates;
    std::vector<float> m_CellWorth;
};

} // namespace Vexlo
