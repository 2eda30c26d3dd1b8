/*
 * Fills a grid with instances from one of two sources. SpawnObjects starts a routine that
 * downloads a sheet as CSV, and ProcessCsvData places the rows with the wanted approval.
 * GetListLevelObjects copies the editor's list, which ArrangeObjects then places. Both ways go
 * through Place, which records instances in spawnedObjects so that ArrangeObjects can remove them.
 */
#include "tools/levels/spawn/level_screenshot.h"

#include "core/text/parse.h"
#include "platform/http/http.h"
#include "tools/levels/spawn/editor_objects.h"
#include "tools/levels/spawn/level_editor_config.h"

#include <boost/algorithm/string/replace.hpp>

namespace Vexlo
{

namespace
{
std::vector<ItemExportConfig> ReadRows(std::string_view csvText)
{
    std::vector<ItemExportConfig> rows;
    const std::vector<std::string> lines = Split(csvText, '\n');
    // Starts at 1 to pass over the header. Lines with fewer than two fields, such as blank ones,
    // are left out, and only the exact text TRUE means approved.
    for (size_t i = 1; i < lines.size(); ++i)
        if (const std::vector<std::string> fields = Split(Trim(lines[i]), ','); fields.size() >= 2)
            rows.push_back({fields[0], fields[1] == "TRUE"});
    return rows;
}
} // namespace

void LevelScreenshot::SpawnObjects(bool isApproved)
{
    StartRoutine(IEReplaceSkin(isApproved));
}

Routine LevelScreenshot::IEReplaceSkin(bool isApproved)
{
    // Turns the edit address into that of the CSV export. An address without this part is used as
    // it stands.
    const std::string address = boost::replace_all_copy(url, "/edit?gid=", "/export?format=csv&gid=");
    const Platform::HttpCall call = Platform::Http::Send(Platform::HttpRequest::Get(address));
    co_await Until([call] { return call.isDone(); });
    if (call.response().isOk())
        ProcessCsvData(call.response().body, isApproved);
    else
        Log::Error("Error downloading sheet: {}", call.response().error);
}

void LevelScreenshot::ProcessCsvData(std::string_view csvText, bool isApproved)
{
    // Counts placed items and not rows, so skipped rows leave no gap in the grid.
    int placed = 0;
    for (const ItemExportConfig& row : ReadRows(csvText))
    {
        const Template source = row.isApproved == isApproved ? FindTemplate(row.itemId) : Template();
        if (!source)
            continue;
        // Only direct children are checked, and the inactive ones are removed from the instance.
        for (SceneObject* child : Place(source, placed++).children())
            if (!child->activeSelf())
                EditorObjects::DestroyAtOnce(*child);
    }
}

Template LevelScreenshot::FindTemplate(const std::string& itemId) const
{
    // Without a configuration the template stays empty, so the id is logged as missing.
    const bool canLookUp = levelEditorConfig && levelEditorConfig->itemPrefabConfig;
    const Template source = canLookUp ? levelEditorConfig->itemPrefabConfig->GetItemPrefab(itemId) : Template();
    if (!source)
        Log::Error("Missing item with name {}", itemId);
    return source;
}

SceneObject& LevelScreenshot::Place(const Template& source, int index)
{
    // At least one column, or the division below would be by zero. With 3 columns and an offset of
    // 2, index 4 is column 1, row 1, which is (2, 0, 2) from the start.
    const int perRow = std::max(columns, 1);
    SceneObject& instance = Instantiate(source);
    instance.SetPositionAndRotation(startPosition + offset * Vec3(index % perRow, 0, index / perRow), kNoRotation);
    spawnedObjects.push_back(instance);
    return instance;
}

void LevelScreenshot::ArrangeObjects()
{
    // The exchange empties the list before Place fills it anew. A reference that no longer holds
    // an object is passed over.
    for (const Ref<SceneObject>& spawned : std::exchange(spawnedObjects, {}))
        if (spawned)
            EditorObjects::DestroyAtOnce(*spawned);
    for (int i = 0; i < std::ssize(levelObjects); ++i)
        Place(levelObjects[i], i);
}

// Without a configuration the list ends up empty.
void LevelScreenshot::GetListLevelObjects()
{
    levelObjects.clear();
    if (levelEditorConfig)
        for (const Editor::ItemData& item : levelEditorConfig->itemTargetDatas)
            levelObjects.push_back(item.prefab);
}

} // namespace Vexlo
