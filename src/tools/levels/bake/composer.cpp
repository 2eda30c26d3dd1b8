#include "tools/levels/bake/composer.h"

#include "core/text/parse.h"
#include "engine/records/asset.h"
#include "gameplay/items/item_catalog.h"
#include "platform/assets.h"
#include "tools/levels/bake/island.h"

namespace Vexlo
{

namespace
{
constexpr float kClearingRadius = 2.6f; // world units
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
        if (item.isTurning)
            item.yaw = (item.yaw + turn) * mirror.x * mirror.y;
    }
};

void AddMirrored(std::vector<Stand>& stands, char axis)
{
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
        const float angle = 360.f * static_cast<float>(step) / static_cast<float>(piece.around);
        for (size_t i = 0; i < at.size(); i += 2)
            stands.push_back({piece.turn + angle, Turned({at[i], at[i + 1]}, angle)});
    }
    for (const char axis : piece.mirror)
        AddMirrored(stands, axis);
    return stands;
}

std::vector<Vec2> AnchorsOf(const Piece& piece, const Island& island)
{
    if (piece.on.empty())
        return {island.center()};
    std::vector<Vec2> anchors;
    for (const char mark : piece.on)
    {
        const std::vector<Vec2> marked = island.Marked(mark);
        if (marked.empty())
            throw LevelFault(fmt::format("the map has no mark '{}'", mark));
        anchors.insert(anchors.end(), marked.begin(), marked.end());
    }
    return anchors;
}

const ItemKind& FindKind(const std::string& word, const Kinds& given)
{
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

int PatternStep(Pattern pattern, const Slot& slot, int layer, int copy)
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
    case Pattern::Copy:
        return copy;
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
        bottom += kind->height;
    }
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
        std::ranges::move(Compose(piece, {}, AnchorsOf(piece, island)), std::back_inserter(items));
    const Vec2 start = island.Start();
    std::erase_if(items, [&](const PlacedItem& item) { return glm::distance(item.place, start) < kClearingRadius; });
    return items;
}

PlacedItems Composer::ComposePreset(const std::string& id) const
{
    Piece piece;
    piece.preset = id;
    return ComposeCopy(piece, {}, 0);
}

PlacedItems Composer::Compose(const Piece& piece, const Caller& caller, const std::vector<Vec2>& anchors) const
{
    PlacedItems items;
    int copy = 0;
    for (const Vec2& anchor : anchors)
    {
        for (Stand stand : StandsOf(piece))
        {
            stand.anchor = anchor;
            for (PlacedItem item : ComposeCopy(piece, caller, copy++))
            {
                stand.Apply(item);
                items.push_back(item);
            }
        }
    }
    return items;
}

PlacedItems Composer::ComposeCopy(const Piece& piece, const Caller& caller, int copy) const
{
    const PresetSource* preset = piece.preset.empty() ? nullptr : &FindPreset(piece.preset);
    const Kinds kinds = FindKinds(preset && IsBlank(piece.item) ? preset->item : piece.item, caller.kinds);
    PlacedItems items;
    if (preset)
    {
        if (caller.depth == kDeepestPreset)
            throw LevelFault("the preset " + preset->id + " contains itself");
        const Caller inner{kinds, caller.stack * piece.stack.At(0), caller.depth + 1};
        for (const Piece& part : preset->items)
            std::ranges::move(Compose(part, inner, {Vec2(0.f)}), std::back_inserter(items));
        return items;
    }

    const std::vector<Slot> slots = ShapeSlots(piece, kinds);
    const Kinds topping = FindKinds(piece.top, caller.kinds);
    for (const Slot& slot : slots)
    {
        Kinds stack;
        const int height = piece.pyramid ? 1 : piece.stack.At(slot.band) * caller.stack;
        for (int layer = 0; layer < height; ++layer)
            stack.push_back(kinds[PatternStep(piece.by, slot, layer, copy) % kinds.size()]);
        if (!piece.pyramid || slot.band == slots.back().band)
            stack.insert(stack.end(), topping.begin(), topping.end());
        AddStack(items, slot, stack, slots.size() == 1 && piece.turn == 0.f);
    }
    return items;
}

const PresetSource& Composer::FindPreset(const std::string& id) const
{
    const auto preset = std::ranges::find(m_Presets, id, &PresetSource::id);
    if (preset == m_Presets.end())
        throw LevelFault("no preset has the id " + id);
    return *preset;
}

} // namespace Vexlo
