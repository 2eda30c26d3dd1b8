/*
 * Turns the JSON text of ground files, ground presets and items files into the MapData and
 * ItemData that the level code works with. Text is first parsed into the OriginalLevel records,
 * whose optional members are then checked by Required and Finite while being copied over. A ground
 * file needs its escaped inner records unfolded before parsing, which a preset does not. Both
 * ground routes meet in ToMapData, which has LoadElements append the tiles.
 */
#include "gameplay/level/level_data_adapter.h"

#include "core/text/parse.h"
#include "engine/records/serialize.h"
#include "gameplay/level/ground_shape_preset_parameters.h"
#include "gameplay/level/level_files.h"

namespace Vexlo::LevelDataAdapter
{
namespace
{

template <class T>
std::optional<T> Parse(std::string_view text)
{
    if (IsBlank(text))
        return std::nullopt;
    return Engine::FromJson<std::optional<T>>(Engine::Json::Parse(text));
}

// Hands back a reference into the optional itself, so the record it belongs to must outlive the
// use of the result.
template <class T>
const T& Required(const std::optional<T>& member, const char* name)
{
    if (!member)
        throw Engine::JsonError("is missing", name);
    return *member;
}

// The editor's files are read forgivingly, which lets "NaN" through as a number; a place must be finite all the same.
template <class Numbers>
Numbers Finite(Numbers numbers, const char* name)
{
    if (glm::any(glm::isnan(numbers)) || glm::any(glm::isinf(numbers)))
        throw Engine::JsonError("is not a finite number", name);
    return numbers;
}

// The tile-map editor stores the inner records as escaped strings; this makes nested objects of them.
std::string Unescaped(std::string text)
{
    // With the backslashes gone, "{\"x\":1}" reads "{"x":1}". The loop then drops the quote before
    // the opening brace and the one after the closing brace, leaving {"x":1}. Quotes around
    // ordinary keys and values touch no brace on those sides and stay.
    std::erase(text, '\\');
    std::string nested;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const bool opensRecord = i + 1 < text.size() && text[i + 1] == '{';
        const bool closesRecord = i > 0 && text[i - 1] == '}';
        if (text[i] != '"' || !(opensRecord || closesRecord))
            nested += text[i];
    }
    return nested;
}

MapData ToMapData(const std::string& skinId, const OriginalLevel::GroundJsonData& ground)
{
    MapData map{skinId, {}};
    LoadElements(Required(ground.elts, "elts"), map);
    return map;
}

ItemData ToItemData(const std::string& itemId, const OriginalLevel::ItemData& stored)
{
    // A missing position or rotation is an error, but a missing scale means full size, 1 on each
    // axis.
    return {
        .itemId = itemId,
        .position = Finite(Required(stored.pos, "pos").ToVector3(), "pos"),
        .eulerAngle = Finite(Required(stored.rot, "rot").ToVector3(), "rot"),
        .localScale = Finite(stored.scale ? stored.scale->ToVector3() : Engine::Vec3(1.f), "scale"),
        .isStartKinematic = stored.sk,
        .cont = stored.cont,
        .oLvl = stored.oLvl,
    };
}

} // namespace

std::optional<MapData> GetMapData(const std::string& skinId, std::string contentFile)
{
    const auto root = Parse<OriginalLevel::GroundRoot>(Unescaped(std::move(contentFile)));
    if (!root)
        return std::nullopt;
    // Only GroundJson becomes tiles; the editor's record beside it is parsed with the rest and
    // then left alone.
    return ToMapData(skinId, Required(root->GroundJson, "GroundJson"));
}

std::optional<MapData> GetMapData(const std::string& skinId, const GroundShapePresetParameters& preset)
{
    const auto ground = Parse<OriginalLevel::GroundJsonData>(preset.Json);
    if (!ground)
        return std::nullopt;
    // Read only to refuse a preset that the tile-map editor could not open again.
    Parse<OriginalLevel::GroundJsonData>(preset.EditorJson);
    return ToMapData(skinId, *ground);
}

// Appends to mapData without clearing it, group by group in the order of the file. An element
// lacking "p" or "s" throws, and tiles added before it stay in the list.
void LoadElements(const OriginalLevel::GroundElements& elts, MapData& mapData)
{
    for (const auto& [id, elements] : elts.groups)
    {
        for (const OriginalLevel::GroundElement& element : elements)
        {
            const OriginalLevel::GroundPosition position = Required(element.p, "p");
            const OriginalLevel::GroundScale scale = Required(element.s, "s");
            const Engine::Vec2 place = Finite(Engine::Vec2(position.x, position.y), "p");
            const Engine::Vec2 size = Finite(Engine::Vec2(scale.x, scale.y), "s");
            // The angle is a single float, so it is widened to a vector for Finite and taken back
            // out through x.
            mapData.listMapTileData.push_back({id, place, size, Finite(Engine::Vec2(element.r), "r").x});
        }
    }
}

std::optional<std::vector<ItemData>> GetAllItemData(std::string_view fileContent)
{
    const auto root = Parse<OriginalLevel::Root>(fileContent);
    if (!root)
        return std::nullopt;
    // The items come out flat, each carrying the id of the group it was stored under, in file
    // order.
    std::vector<ItemData> items;
    for (const OriginalLevel::InstantiateData& kind : root->InstantiateData)
        for (const OriginalLevel::ItemData& stored : kind.itemData)
            items.push_back(ToItemData(kind.itemId, stored));
    return items;
}

} // namespace Vexlo::LevelDataAdapter
