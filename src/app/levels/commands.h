#pragma once

#include <string>
#include <vector>

// The actions of `tarnlow-levels`. Each throws when it fails.
namespace Vexlo::LevelCommands
{

// No numbers or ids stand for all of them.
using Numbers = std::vector<int>;
using Ids = std::vector<std::string>;

// The game's configuration names the baked levels, so baking itself does without it.
void LoadGameConfig();
// The names of these levels' source files.
std::vector<std::string> SourcesOf(const Numbers& levels);

void Bake(const std::string& folder);
void Check(const Numbers& levels);
void PrintMap(int level);
// Prints an older level asset in the form that is played.
void Convert(const std::string& modelAsset);
void FindTheme(const std::string& themeId);
void ListThemes();

} // namespace Vexlo::LevelCommands
