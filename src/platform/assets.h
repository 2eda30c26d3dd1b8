#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The files shipped with the game: those of assets/, and those that the build bakes from them.
// Names are relative, as in "config/sound.json".
namespace Platform::Assets
{

// A shipped file is missing or broken. The message starts with the file's name.
class Error : public std::runtime_error
{
public:
    Error(std::string_view name, std::string_view problem);
};

std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);
std::string ReadText(std::string_view name);

// The names of the files below a folder, at any depth, sorted.
std::vector<std::string> List(std::string_view folder);

// For this run, files in `folder` take the place of shipped ones of the same name.
void SetOverrideFolder(const std::filesystem::path& folder);

} // namespace Platform::Assets
