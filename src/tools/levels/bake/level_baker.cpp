/*
 * Bakes level sources into the JSON files that the game loads. Bake builds the island, composes
 * the items on it, runs the checks and fills a model whose ground and items are still texts inside
 * it. BakeAll does this for each source in turn, and WriteLevel moves those texts into files and
 * lists the level. A LevelFault becomes an asset error that names the source, which BakeAll
 * collects as a refusal. The level list and the debug config are written only when there are no
 * refusals.
 */
#include "tools/levels/bake/level_baker.h"

#include "core/text/parse.h"
#include "engine/records/asset.h"
#include "gameplay/ground/theme_config.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/items/item_catalog.h"
#include "gameplay/items/item_templates.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_data_so.h"
#include "platform/assets.h"
#include "tools/levels/bake/island.h"
#include "tools/levels/bake/level_checks.h"
#include "tools/testers/gameplay_debug_config.h"

#include <fstream>

namespace Vexlo
{

namespace
{
constexpr float kStepsPerUnit = 1000.f; // to which numbers are rounded, to keep the files short

struct Campaign
{
    int startLoopLevel = 1;
    RECORD(Campaign, startLoopLevel)
};

Vec3 Rounded(const Vec3& vector)
{
    // Adding 0 turns a negative zero into a plain one: -0.0004 rounds to -0, which would otherwise
    // be written with its sign. 1.23456 becomes 1.235.
    return glm::round(vector * kStepsPerUnit) / kStepsPerUnit + 0.f;
}

Vec3 PositionOf(const PlacedItem& item)
{
    // `place` lies flat on the ground, so its y is the world's z, and the height comes from
    // `bottom`.
    return Rounded({item.place.x, item.bottom, item.place.y});
}

std::vector<LevelObjective> ReadGoals(const LevelSource& source, const PlacedItems& items)
{
    std::vector<LevelObjective> objectives;
    for (const std::string& goal : Words(source.goals))
    {
        const size_t colon = goal.find(':');
        const std::string id = goal.substr(0, colon);
        if (std::ranges::count(objectives, id, &LevelObjective::itemId) > 0)
            throw LevelFault("there are two objectives for " + id);
        const auto all = std::ranges::count_if(items, [&](const PlacedItem& item) { return item.kind->id == id; });
        // A goal without a colon asks for all items of its kind, so "cup" in a level with 12 cups
        // gives 12, while "cup:5" gives 5. A number that cannot be read gives 0.
        const int amount =
            colon == std::string::npos ? static_cast<int>(all) : TryParse<int>(goal.substr(colon + 1)).value_or(0);
        objectives.push_back({id, amount});
    }
    return objectives;
}

// What stands on the ground is held still until the hole comes; what is stacked on it may topple.
std::string WriteItemsFile(const PlacedItems& items)
{
    OriginalLevel::Root root;
    auto& entries = root.InstantiateData;
    for (const PlacedItem& item : items)
    {
        // Bombs travel separately, through ListBombs.
        if (item.kind->role == ItemRole::Bomb)
            continue;
        auto entry = std::ranges::find(entries, item.kind->id, &OriginalLevel::InstantiateData::itemId);
        // Entries stand in the order in which their kinds first appear, so the text depends on the
        // order of the items. The iterator is taken anew from insert, which may have moved the
        // entries.
        if (entry == entries.end())
            entry = entries.insert(entry, {item.kind->id, {}});
        // `sk` compares the bottom before rounding, so only an item at exactly 0 gets it.
        entry->itemData.push_back({.pos = PositionOf(item), .rot = Rounded(kUp * item.yaw), .sk = item.bottom == 0.f});
    }
    return ToJsonText(root);
}

std::optional<LevelBoomData> ListBombs(const PlacedItems& items)
{
    std::vector<BombData> bombs;
    for (const PlacedItem& item : items)
        if (item.kind->role == ItemRole::Bomb)
            bombs.push_back({PositionOf(item)});
    // A level without bombs has no record at all, rather than an empty one; Summary relies on this
    // to tell the two cases apart.
    return bombs.empty() ? std::nullopt : std::optional(LevelBoomData::Explicit(true, bombs));
}

// FNV-1a of the texts, folded to 32 bits: short enough to read, and a change of a millimetre anywhere changes it.
uint32_t Digest(std::initializer_list<std::string_view> texts)
{
    uint64_t hash = 0xcbf29ce484222325u;
    for (const std::string_view text : texts)
        for (const char c : text)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}

// The baked files do not hold the colliders, which the game fits to the models when it starts; yet where they reach
// decides what the hole can take and what topples. To a hundredth of a millimetre.
uint32_t ColliderDigest(std::string_view id)
{
    const ItemKind* kind = ItemCatalog::Get().Find(id);
    if (!kind)
        throw LevelFault(fmt::format("no item has the id {}", id));
    std::string text;
    const auto add = [&](const Vec3& vector) {
        // Whole numbers keep float formatting and negative zero out of the digest.
        const glm::ivec3 steps = glm::round(vector * 1e5f);
        text += fmt::format(" {} {} {}", steps.x, steps.y, steps.z);
    };
    for (const ItemShape& collider : kind->colliders)
    {
        // The type and the line break keep the colliders apart in the text. Their order counts
        // too.
        text += fmt::format("{}", static_cast<int>(collider.type));
        add(collider.center);
        add(collider.size);
        for (const Vec3& point : collider.points)
            add(point);
        text += '\n';
    }
    return Digest({text});
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    // The flush is part of the tested expression, because a write that fails only when the stream
    // closes would go unnoticed. Binary mode keeps line ends the same on every platform.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
}

// Moves a text out of its record into a file of its own.
void MoveToFile(std::optional<TextAsset>& text, const std::filesystem::path& folder, const std::string& name)
{
    WriteFile(folder / name, text->text());
    // The text must be on disk by now, since this replaces it. The record keeps the name relative
    // to the folder, not the full path.
    text = TextAsset::FromPath(name);
}

// The model is a copy, because its texts are swapped for file names here while BakeAll still needs
// them whole.
void WriteLevel(LevelConfigModel model, int number, const std::filesystem::path& folder, LevelConfig& list)
{
    const auto name = [number](std::string_view kind) {
        // Level 7 gets names such as "baked_levels/007_ground.json".
        return fmt::format("baked_levels/{:03}_{}.json", number, kind);
    };
    MoveToFile(model.mapData, folder, name("ground"));
    // Convert runs while the items are still a text inside the model; only afterwards are they
    // moved to their file. The model itself is written last, when both fields hold file names.
    WriteFile(folder / name("level"), ToJson(LevelBaker::Convert(model, number), JsonStyle::Asset).Dump());
    MoveToFile(model.itemInstantiateItemData, folder, name("items"));
    WriteFile(folder / name("model"), ToAssetText(model));
    list.listLevelDatas.emplace_back(name("level"));
    list.levelConfigDataEdited.emplace_back(name("model"));
}

// The testers' item grid shows the kinds that the levels use.
void WriteDebugConfig(const LevelConfig& levels, const std::filesystem::path& folder)
{
    auto debug = LoadAsset<GameplayDebugConfig>(GameplayDebugConfig::kAssetName);
    const GameplayItemPrefabConfig kinds = LoadItemPrefabConfig();
    debug.GetItemDefinitionsInLevelConfig(levels, kinds);
    debug.GetItemDefinitionsInLevelConfigReskin(levels, kinds);
    WriteFile(folder / GameplayDebugConfig::kAssetName, ToAssetText(debug));
}
} // namespace

std::string LevelBaker::Baked::Summary(std::string_view name) const
{
    std::string goals;
    for (const LevelObjective& objective : model.levelObjectives)
        goals += fmt::format(" {}:{}", objective.itemId, objective.number);
    std::string summary = fmt::format("{:36} {:4} items, hole level {:2}, {:3} s,{}\n", name, itemCount,
                                      highestHoleLevel, model.duration, goals);

    // The items file and the bombs are where the baked level places things, to the millimetre.
    const std::string itemsFile = model.itemInstantiateItemData.value().text();
    // Without bombs this adds nothing to the digest.
    const std::string bombsFile = model.levelBoomData ? ToJsonText(*model.levelBoomData) : "";
    summary += fmt::format("    placements {:08x}\n", Digest({itemsFile, bombsFile}));

    // Ordered by id, so the lines of two summaries can be compared one by one.
    std::map<std::string, size_t> kinds;
    for (const auto& kind : FromJson<OriginalLevel::Root>(Json::Parse(itemsFile)).InstantiateData)
        kinds[kind.itemId] += kind.itemData.size();
    if (model.levelBoomData)
        kinds[std::string(BombItem::kId)] += model.levelBoomData->listBombDatas.size();
    for (const auto& [id, count] : kinds)
        summary += fmt::format("    {:5} {:14} collider {:08x}\n", count, id, ColliderDigest(id));
    return summary;
}

// Loads once what all bakes share; Bake is const and leaves these members as they are.
LevelBaker::LevelBaker() : m_EmptyMap(MapEditor::Load()), m_Composer(Composer::Load()), m_Hole(HoleConfig::Load())
{
    for (const GroundThemeConfigModel& theme : ThemeConfig::Load().groundThemeConfigModels)
        m_ThemeIds.insert(theme.themeId);
}

std::vector<std::string> LevelBaker::ListSources()
{
    constexpr std::string_view kFolder = "levels/";
    std::vector<std::string> names = Platform::Assets::List(kFolder);
    // Keeps the names with a digit right after the folder, which drops campaign.json and the
    // presets.
    std::erase_if(names, [&](const std::string& name) {
        return !std::isdigit(static_cast<unsigned char>(name[kFolder.size()]));
    });
    // Numbers must run from 001 without gaps or repeats, in the order listed: after 001_ and 002_,
    // a 004_ is refused with "should start with 003_". BakeAll counts levels in the same order, so
    // file and level numbers agree when nothing is refused.
    for (size_t i = 0; i < names.size(); ++i)
        if (!names[i].starts_with(fmt::format("{}{:03}_", kFolder, i + 1)))
            throw Platform::Assets::Error(names[i], fmt::format("should start with {:03}_", i + 1));
    return names;
}

LevelBaker::Baked LevelBaker::Bake(const LevelSource& source) const
{
    if (!m_ThemeIds.contains(source.theme))
        throw LevelFault("no theme has the id " + source.theme);
    // The island paints on its own copy of the empty map, so nothing is left over for the next
    // level.
    const Island island(source.map, m_EmptyMap);
    const PlacedItems items = m_Composer.ComposeLevel(source.items, island);
    // Both checks come before the goals, so a badly placed item is reported ahead of a wrong
    // objective.
    LevelChecks::CheckPlacement(items, island);
    LevelChecks::CheckReach(items, island, m_Hole);

    LevelConfigModel model;
    model.levelObjectives = ReadGoals(source, items);
    // A coin level's one objective only shows the count.
    if (!source.isCoinLevel())
        LevelChecks::CheckObjectives(model.levelObjectives, items, m_Hole);
    model.itemInstantiateItemData = TextAsset::FromText(WriteItemsFile(items));
    model.mapData = TextAsset::FromText(ToJsonText(OriginalLevel::GroundRoot{island.Ground(), {}, source.theme}));
    model.duration = model.durationSave = source.time;
    model.groundSkin = source.theme;
    model.type = source.isCoinLevel() ? "breaktime" : "normal";
    // The hole's start, not the middle of the map's text.
    model.mapCenter = {island.Start().x, 0.f, island.Start().y};
    model.levelBoomData = ListBombs(items);
    return {model, items.size(), LevelChecks::HighestHoleLevel(items, m_Hole)};
}

LevelBaker::Baked LevelBaker::BakeFile(const std::string& name) const
{
    try
    {
        return Bake(LoadAsset<LevelSource>(name));
    }
    catch (const LevelFault& fault)
    {
        // A LevelFault does not know its file, so the name is added here, in the type of error
        // that BakeAll catches.
        throw Platform::Assets::Error(name, fault.what());
    }
}

LevelDataSO LevelBaker::Convert(LevelConfigModel model, int number)
{
    // Works on a copy, as WriteLevel goes on to save the model it passed in.
    model.ConvertToLevelSpawnData(number);
    LevelDataSO level = model.CreateLevelDataSO(number);
    level.RemakeLevelSpawnData();
    return level;
}

std::vector<std::string> LevelBaker::BakeAll(const std::filesystem::path& folder) const
{
    std::vector<std::string> refusals;
    LevelConfig list;
    // Keeps the models with their texts inside, for WriteDebugConfig; those in `list` are only
    // file names.
    LevelConfig unsaved;
    list.startLoopLevel = LoadAsset<Campaign>("levels/campaign.json").startLoopLevel;
    // A fault in the numbering is thrown outside the try, so it ends the whole bake instead of
    // joining the refusals.
    for (const std::string& name : ListSources())
    {
        try
        {
            const LevelConfigModel model = BakeFile(name).model;
            // The number goes up only after BakeFile has succeeded, so a refused source takes
            // none.
            WriteLevel(model, ++list.maxLevel, folder, list);
            unsaved.levelConfigDataEdited.emplace_back(model);
        }
        catch (const Platform::Assets::Error& error)
        {
            // The loop goes on, so one run reports every refused source. A failed write is a
            // different error and stops the bake.
            refusals.push_back(error.what());
        }
    }
    // Files of the levels that did bake are already in the folder by now, but after a refusal no
    // new list names them.
    if (refusals.empty())
    {
        list.Validate();
        WriteDebugConfig(unsaved, folder);
        WriteFile(folder / "config/levels.json", ToAssetText(list));
    }
    return refusals;
}

} // namespace Vexlo
