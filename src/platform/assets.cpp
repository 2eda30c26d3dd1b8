/*
 * Finds shipped files by searching an ordered list of root folders, where the first root that has
 * a name wins. Path does the search, and Exists and ReadText build on it; List instead merges all
 * roots.
 */
#include "platform/assets.h"

#include "platform/files.h"
#include "platform/run_state.h"

#include <set>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace Platform::Assets
{
namespace
{

struct SearchPath
{
    SearchPath()
    {
        // Goes from the executable up past its folder: /opt/game/bin/app leads to
        // /opt/game/share/tarnlow.
        const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tarnlow";
        roots = {share / "baked", share / "assets"};
    }

    std::vector<fs::path> roots;
};

std::vector<fs::path>& roots()
{
    return RunState<SearchPath>().roots;
}

} // namespace

Error::Error(std::string_view name, std::string_view problem) : std::runtime_error(fmt::format("{}: {}", name, problem))
{}

fs::path Path(std::string_view name)
{
    std::error_code ignored;
    for (const fs::path& root : roots())
        if (fs::exists(root / name, ignored))
            return root / name;
    // A name found nowhere still gets a path, below the last root, so callers must check it
    // themselves.
    return roots().back() / name;
}

bool Exists(std::string_view name)
{
    std::error_code ignored;
    return fs::is_regular_file(Path(name), ignored);
}

std::string ReadText(std::string_view name)
{
    // A folder's name fails Exists and therefore ends in the same error as a missing file.
    std::optional<std::string> text = Exists(name) ? ReadFile(Path(name)) : std::nullopt;
    if (!text)
        throw Error(name, "the file cannot be read");
    return std::move(*text);
}

std::vector<std::string> List(std::string_view folder)
{
    // The set sorts the names and keeps one entry for a file that several roots have.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : roots())
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored))
            if (entry.is_regular_file())
                names.insert(entry.path().lexically_relative(root).string());
    return {names.begin(), names.end()};
}

void SetOverrideFolder(const fs::path& folder)
{
    // Goes to the front, so the latest override folder is searched first.
    roots().insert(roots().begin(), folder);
}

} // namespace Platform::Assets
