#pragma once

#include "gameplay/hole/hole_config.h"
#include "gameplay/level/level_config_model.h"
#include "gameplay/level/level_data_so.h"
#include "tools/levels/bake/composer.h"
#include "tools/levels/map/map_editor.h"

#include <filesystem>
#include <set>

namespace Vexlo
{

// Makes the level assets that the game loads from the sources in assets/levels/.
class LevelBaker
{
public:
    struct Baked
    {
        LevelConfigModel model; // holds the items file and the ground file as texts
        size_t itemCount = 0;
        int highestHoleLevel = 0;

        // What the level holds, as `tarnlow-levels check` tells it and assets/levels/contents.txt pins it: its count of
        // items, hole level, time and goals, and below them a digest of where each item stands, and its items by kind
        // with a digest of each kind's collider.
        std::string Summary(std::string_view name) const;
    };

    // Reads the tiles, the presets and the hole's growth. Throws an asset error.
    LevelBaker();

    // The sources' names in play order. Throws when their numbers do not run from 001 without a gap.
    static std::vector<std::string> ListSources();

    // Throws LevelFault.
    Baked Bake(const LevelSource& source) const;
    // Throws an asset error that names the file and the reason.
    Baked BakeFile(const std::string& name) const;
    // Writes every level and the level list below `folder`. Gives one line for each level that is refused; if there
    // is any, the list is not written.
    std::vector<std::string> BakeAll(const std::filesystem::path& folder) const;

    // The level as it is played.
    static LevelDataSO Convert(LevelConfigModel model, int number);

private:
    MapEditor m_EmptyMap;
    Composer m_Composer;
    HoleConfig m_Hole;
    std::set<std::string> m_ThemeIds;
};

} // namespace Vexlo
