#pragma once

#include "tools/levels/bake/piece_shapes.h"
#include "tools/levels/bake/placed_item.h"

namespace Vexlo
{

class Island;

// Turns pieces into placed items. Throws LevelFault for an unknown item, preset or mark.
class Composer
{
public:
    explicit Composer(std::vector<PresetSource> presets) : m_Presets(std::move(presets)) {}
    // With the presets of levels/presets/.
    static Composer Load();

    const std::vector<PresetSource>& presets() const { return m_Presets; }

    // Leaves a clearing round the start, where the hole stands and the pickups land.
    PlacedItems ComposeLevel(const std::vector<Piece>& pieces, const Island& island) const;
    // Round the origin, with its own items.
    PlacedItems ComposePreset(const std::string& id) const;

private:
    // What a piece inside a preset gets from the piece that uses the preset.
    struct Caller
    {
        Kinds kinds;
        int stack = 1;
        int depth = 0;
    };

    PlacedItems ComposeOnIsland(const Piece& piece, const PlacedItems& earlier, const Island& island) const;
    // One list for each copy of the piece.
    std::vector<PlacedItems> Compose(const Piece& piece, const Caller& caller, const std::vector<Vec2>& anchors) const;
    PlacedItems ComposeOriginal(const Piece& piece, const Caller& caller) const;
    const PresetSource& FindPreset(const std::string& id) const;

    std::vector<PresetSource> m_Presets;
};

} // namespace Vexlo
