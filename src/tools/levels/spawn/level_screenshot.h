#pragma once

#include "core/prelude.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"

namespace Vexlo
{

struct LevelEditorConfig;

// One row of the review sheet.
struct ItemExportConfig
{
    std::string itemId;
    bool isApproved = false;
};

// Lays items out in a grid, to be photographed together: those of a review sheet, or those of the editor's list.
class LevelScreenshot : public Component
{
public:
    static constexpr std::string_view FOLDER_PATH_ITEM_IN_GAME = "_VexloProject/Items";

    // Its item configuration is also where the sheet's ids are looked up; without one nothing is found.
    std::shared_ptr<const LevelEditorConfig> levelEditorConfig;
    std::vector<Template> levelObjects;
    std::vector<Ref<SceneObject>> spawnedObjects;
    std::string url; // the review sheet's edit address
    Vec3 startPosition{0.f};
    Vec3 offset{2.f, 0.f, 2.f};
    int columns = 3;

    // Downloads the sheet and places the items whose approval is as asked. Earlier grids stay.
    void SpawnObjects(bool isApproved);
    void ProcessCsvData(std::string_view csvText, bool isApproved);
    // Replaces every grid by one of `levelObjects`.
    void ArrangeObjects();
    void GetListLevelObjects();

private:
    Routine IEReplaceSkin(bool isApproved);
    Template FindTemplate(const std::string& itemId) const;
    SceneObject& Place(const Template& source, int index);
};

} // namespace Vexlo
