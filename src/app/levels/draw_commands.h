#pragma once

#include "app/levels/commands.h"
#include "tools/levels/spawn/spawn_area.h"

// The actions of `tarnlow-levels` that write a picture.
namespace Vexlo::LevelCommands
{

struct Picture
{
    std::string file;
    std::array<int, 2> size{400, 480}; // pixels, of each picture on a sheet
    int columns = 4;
    bool isReskin = false;
};

struct Area
{
    SpawnAreaShapes shape = SpawnAreaShapes::Rectangle;
    std::string itemId;
    int size = 3;
    bool isBorder = false;
    float spacing = 1.5f;
    int stack = 1;
};

void DrawLevels(const Picture& picture, const Numbers& levels);
// `swap` is empty, or the id of an item and the id to put in its place.
void DrawPresets(const Picture& picture, const Ids& presets, const Ids& swap);
// With an address, the items of that review sheet whose approval is as asked.
void DrawItems(const Picture& picture, const std::string& sheetUrl, bool isApproved);
// The testers' grid of the kinds that the levels use, from `start` up to, not including, `end`.
void DrawUsedItems(const Picture& picture, int start, int end);
void DrawArea(const Picture& picture, const Area& area);

} // namespace Vexlo::LevelCommands
