#pragma once

#include "tools/levels/bake/placed_item.h"
#include "tools/levels/map/map_editor.h"

namespace Vexlo
{

// A level's ground, painted as rows of text: a space is water and anything else is land. Points are world x and z.
class Island
{
public:
    static constexpr char kStartMark = '@';

    // Throws LevelFault for land that the tiles cannot build, that is not in one piece or has no single start.
    Island(const std::vector<std::string>& rows, MapEditor emptyEditor);

    OriginalLevel::GroundJsonData Ground() const { return m_Editor.ProcessTilemap(); }
    // The middle of the text, from which a source measures its positions.
    const Vec2& center() const { return m_Center; }
    Vec2 Start() const { return Marked(kStartMark).front(); }
    // The centres of the cells that bear the mark, in reading order.
    std::vector<Vec2> Marked(char mark) const;
    // The mark '*' stands for all land. Throws LevelFault for a mark that the map does not have.
    std::vector<Vec2> MarkedWithAny(std::string_view marks) const;
    // Whether all of the item stands inside the border.
    bool Holds(const PlacedItem& item) const;
    // Whether a disc of `bodyRadius` that moves over the floor, stopped by the border, can bring its middle nearer to
    // the point than `reach`. It errs on the side of no.
    bool IsWithinReach(const Vec2& point, float bodyRadius, float reach) const;

private:
    bool Contains(const Vec2& point) const;
    float FromBend(const Vec2& point, const Vec2Int& cell) const;
    float Clearance(const Vec2& point, float upTo) const;
    void RequireBuildable() const;

    MapEditor m_Editor;
    std::vector<std::pair<char, Vec2Int>> m_Cells;
    Vec2Int m_TopLeft{0};
    Vec2 m_Center{0.f};
};

// The painted cells of a map, as rows of text.
std::vector<std::string> DrawMap(const Tilemap& tilemap);

} // namespace Vexlo
