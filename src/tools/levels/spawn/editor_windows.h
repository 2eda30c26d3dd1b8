#pragma once

#include "core/prelude.h"
#include "tools/levels/spawn/level_editor_config.h"

// The windows and helpers of the level editor. Their work is done in the editor; the game keeps only their names.
namespace Vexlo
{

class SpawnSettings
{};

class ItemSpawnUtilities : public Component
{};

class ConditionalSelectionBase
{};

class SelectionBaseHolder
{
public:
    void Reset() {}
};

class DemoLevelEditor
{
public:
    using ItemMapping = Vexlo::ItemMapping;
};

class LevelEditor : public Component
{};

class ItemReplaceUtility
{};

class BulkCreateItemUtility
{
public:
    using ItemMapping = Vexlo::ItemMapping;
};

class BulkReplaceItemUtility
{};

} // namespace Vexlo
