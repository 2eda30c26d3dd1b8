/*
 * Expands the pieces of a level or preset into single placed items. A piece is first composed once
 * round the origin, either from the slots of its shape or from the parts of its preset, and that
 * original is then copied to each stand at each anchor. ComposeLevel takes the pieces in order and
 * trims against the items already placed, so the order of pieces changes the result. Presets nest
 * by recursion between Compose and ComposeOriginal, with a Caller handing kinds, stack factor and
 * depth inwards.
 */
#include "tools/levels/bake/composer.h"

#include "core/text/parse.h"
#include "engine/records/asset.h"
#include "gameplay/items/item_catalog.h"
#include "platform/assets.h"
#include "tools/levels/bake/island.h"
#include "tools/levels/bake/trimming.h"

namespace Vexlo
{

namespace
{
// World units.
constexpr float kElbowRoom = 0.25f;
constexpr float kBombRoom = 1.5f;

// Also what ends the recursion when a preset leads back to itself.
constexpr int kDeepestPreset = 8;

// Where one copy of a piece stands: turned, then moved, then mirrored.
struct Stand
{
    float turn = 0.f;
    Vec2 offset{0.f};
    Vec2 mirror{1.f};
    Vec2 anchor{0.f};

    void Apply(PlacedItem& item) const
    {
        item.place = (Turned(item.place, turn) + offset) * mirror + anchor;
        // A mirror on one axis reverses the sense of a turn, so a yaw of 30 becomes -30; mirrors
        // on both axes cancel out. An item that does not turn keeps its yaw, though its place
        // still moves.
        if (item.isTurning)
            item.yaw = (item.yaw + turn) * mirror.x * mirror.y;
    }
};

void AddMirrored(std::vector<Stand>& stands, char axis)
{
    // Loops over a copy, because push_back may move the vector's contents. The list doubles with
    // each axis, so "xy" makes four stands out of one.
    for (Stand stand : std::vector(stands))
    {
        stand.mirror[axis == 'x' ? 0 : 1] *= -1.f;
        stands.push_back(stand);
    }
}

std::vector<Stand> StandsOf(const Piece& piece)
{
    const std::vector<float> at = piece.at.empty() ? std::vector{0.f, 0.f} : piece.at;
    std::vector<Stand> stands;
    for (int step = 0; step < piece.around; ++step)
    {
        // With `around` 4 the angles are 0, 90, 180 and 270. The offset turns by this angle alone,
        // while the copy itself also turns by the piece's own turn.
        const float angle = 360.f * static_cast<float>(step) / static_cast<float>(piece.around);
        for (size_t i = 0; i < at.size(); i += 2)
            stands.push_back({piece.turn + angle, Turned({at[i], at[i + 1]}, angle)});
    }
    for (const char axis : piece.mirror)
        AddMirrored(stands, axis);
    return stands;
}

const ItemKind& FindKind(const std::string& word, const Kinds& given)
{
    // "$1" is the first kind given by the caller, and numbers past the end wrap: with two kinds,
    // "$3" is the first again. "$0", an unreadable number or an empty list leaves 0 or nothing to
    // pick from, and the word is then looked up as an ordinary id.
    const int number = word.starts_with('$') ? TryParse<int>(word.substr(1)).value_or(0) : 0;
    if (number > 0 && !given.empty())
        return *given[(number - 1) % given.size()];
    const ItemKind* kind = ItemCatalog::Get().Find(word);
    if (!kind)
        throw LevelFault("no item has the id " + word);
    return *kind;
}

Kinds FindKinds(std::string_view words, const Kinds& given)
{
    Kinds kinds;
    for (const std::string& word : Words(words))
        kinds.push_back(&FindKind(word, given));
    return kinds;
}

// Steps count on below zero too.
const ItemKind* InTurn(const Kinds& kinds, int step)
{
    const int count = static_cast<int>(kinds.size());
    // C++ keeps the sign of the dividend, so the count is added back: step -1 of 3 kinds gives (-1
    // + 3) % 3 = 2, the last kind.
    return kinds[(step % count + count) % count];
}

int PatternStep(Pattern pattern, const Slot& slot, int layer)
{
    switch (pattern)
    {
    case Pattern::Place:
        return slot.index;
    case Pattern::Row:
        return slot.cell.y;
    case Pattern::Column:
        return slot.cell.x;
    case Pattern::Layer:
        return layer;
    case Pattern::Band:
        break;
    }
    return slot.band;
}

void AddStack(PlacedItems& items, const Slot& slot, const Kinds& fromBottom, bool isAlone)
{
    float bottom = slot.bottom;
    for (const ItemKind* kind : fromBottom)
    {
        // A big thing that stands alone has room, and is there to be looked at.
        const bool isTurning = TurnsWithShape(*kind) && !(isAlone && kind->size >= ItemSize::Large);
        items.push_back({kind, slot.place, bottom, isTurning ? slot.yaw : 0.f, isTurning});
        // Each item rests on the sum of the heights below it: on a slot at 0, heights 2 and 1 give
        // bottoms 0 and 2.
        bottom += kind->height;
    }
}

PlacedItems Fill(const Piece& piece, const std::vector<Slot>& slots, const Kinds& kinds, int heightFactor)
{
    PlacedItems items;
    for (const Slot& slot : slots)
    {
        Kinds stack;
        // A pyramid puts one item on each slot and ignores both the stack and the factor from the
        // enclosing presets.
        const int height = piece.pyramid ? 1 : piece.stack.At(slot.band) * heightFactor;
        for (int layer = 0; layer < height; ++layer)
            stack.push_back(InTurn(kinds, PatternStep(piece.by, slot, layer)));
        AddStack(items, slot, stack, slots.size() == 1 && piece.turn == 0.f);
    }
    return items;
}

PlacedItems ComposeCarpet(const Piece& piece, const Island& island)
{
    const Kinds kinds = FindKinds(piece.item, {});
    return Fill(piece, CarpetSlots(piece, kinds, island.MarkedWithAny(piece.carpet)), kinds, 1);
}

} // namespace

Composer Composer::Load()
{
    std::vector<PresetSource> presets;
    for (const std::string& file : Platform::Assets::List("levels/presets"))
        std::ranges::move(LoadAsset<std::vector<PresetSource>>(file), std::back_inserter(presets));
    return Composer(std::move(presets));
}

PlacedItems Composer::ComposeLevel(const std::vector<Piece>& pieces, const Island& island) const
{
    PlacedItems items;
    for (const Piece& piece : pieces)
    {
        // ComposeOnIsland returns a finished list of its own, so adding to `items` here does not
        // disturb the loop, and a piece is never trimmed against itself through `earlier`.
        for (PlacedItem item : ComposeOnIsland(piece, items, island))
        {
            item.elbowRoom = item.kind->role == ItemRole::Bomb ? kBombRoom : piece.carpet.empty() ? kElbowRoom : 0.f;
            items.push_back(item);
        }
    }
    // Comes after the loop, so items in the clearing still count as earlier items while later
    // pieces are trimmed.
    std::erase_if(items, [start = island.Start()](const PlacedItem& item) { return IsInClearing(item, start); });
    return items;
}

PlacedItems Composer::ComposeOnIsland(const Piece& piece, const PlacedItems& earlier, const Island& island) const
{
    if (!piece.carpet.empty())
        return Trimmed(SplitIntoStacks({ComposeCarpet(piece, island)}), earlier, island);

    const std::vector<Vec2> anchors = piece.on.empty() ? std::vector{island.center()} : island.MarkedWithAny(piece.on);
    // One list for each pair of anchor and stand: 3 marked cells with `around` 4 give 12.
    const std::vector<PlacedItems> copies = Compose(piece, {}, anchors);
    // Untrimmed pieces are compared neither with the earlier items nor with the island here.
    if (piece.trim == Trimming::None)
        return Joined(copies);
    return Trimmed(piece.trim == Trimming::Stacks ? SplitIntoStacks(copies) : copies, earlier, island);
}

PlacedItems Composer::ComposePreset(const std::string& id) const
{
    Piece piece;
    piece.preset = id;
    // Skips Compose, so no stand or anchor is applied and the items stay round the origin.
    return ComposeOriginal(piece, {});
}

std::vector<PlacedItems> Composer::Compose(const Piece& piece, const Caller& caller,
                                           const std::vector<Vec2>& anchors) const
{
    const PlacedItems original = ComposeOriginal(piece, caller);
    std::vector<PlacedItems> copies;
    for (const Vec2& anchor : anchors)
    {
        for (Stand stand : StandsOf(piece))
        {
            stand.anchor = anchor;
            copies.push_back(original);
            for (PlacedItem& item : copies.back())
                stand.Apply(item);
        }
    }
    return copies;
}

PlacedItems Composer::ComposeOriginal(const Piece& piece, const Caller& caller) const
{
    const PresetSource* preset = piece.preset.empty() ? nullptr : &FindPreset(piece.preset);
    // The piece's own items win over those of the preset. Either way, "$" words refer to the kinds
    // of the caller, not to the list being read.
    const Kinds kinds = FindKinds(preset && IsBlank(piece.item) ? preset->item : piece.item, caller.kinds);
    if (preset)
    {
        PlacedItems items;
        // Depth starts at 0, so eight presets may lie within one another and the ninth is refused,
        // whether or not there is a true cycle.
        if (caller.depth == kDeepestPreset)
            throw LevelFault("the preset " + preset->id + " contains itself");
        // Stack factors multiply on the way in: a factor of 2 and a stack of 3 give the parts a
        // factor of 6.
        const Caller inner{kinds, caller.stack * piece.stack.At(0), caller.depth + 1};
        // The copies of a part are joined, so the outer piece treats the whole preset as one
        // original.
        for (const Piece& part : preset->items)
            std::ranges::move(Joined(Compose(part, inner, {Vec2(0.f)})), std::back_inserter(items));
        return items;
    }

    return Fill(piece, ShapeSlots(piece, kinds), kinds, caller.stack);
}

const PresetSource& Composer::FindPreset(const std::string& id) const
{
    // The first match wins if two presets share an id.
    const auto preset = std::ranges::find(m_Presets, id, &PresetSource::id);
    if (preset == m_Presets.end())
        throw LevelFault("no preset has the id " + id);
    return *preset;
}

} // namespace Vexlo
