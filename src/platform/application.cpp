/*
 * Keeps what the program knows about itself for one run: its identity, profile, data folder and
 * the wish to quit. Configure fills the state, the getters read from it, and Quit merely sets a
 * flag that the caller has to poll.
 */
#include "platform/application.h"

#include "platform/run_state.h"

#include <cstdlib>
#include <stdexcept>

std::string Platform::BuiltVersion()
{
    return TARNLOW_VERSION;
}

namespace Platform::Application
{
namespace
{

struct ApplicationState
{
    ApplicationInfo info;
    bool isQuitRequested = false;
};

ApplicationState& State()
{
    return RunState<ApplicationState>();
}

// An unset variable gives an empty path, which is not absolute, so the caller treats both cases
// alike.
std::filesystem::path PathVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

void Configure(ApplicationInfo info)
{
    // Replaces the whole info at once; a quit request made earlier is kept.
    State().info = std::move(info);
}

const std::string& productName()
{
    return State().info.productName;
}

const std::string& identifier()
{
    return State().info.identifier;
}

const std::string& version()
{
    return State().info.version;
}

const std::filesystem::path& dataFolder()
{
    return State().info.dataFolder;
}

bool isEditor()
{
    return State().info.profile == Profile::Editor;
}

bool isAndroid()
{
    return State().info.profile == Profile::Phone;
}

bool hasDesktop()
{
    return State().info.hasDesktop;
}

std::filesystem::path DefaultDataFolder(const std::string& name)
{
    // A relative value is passed over like a missing one. With HOME at /home/user and the name
    // "game", the result is /home/user/.local/share/game.
    if (const auto dataHome = PathVariable("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / name;
    if (const auto home = PathVariable("HOME"); home.is_absolute())
        return home / ".local/share" / name;
    throw std::runtime_error("There is no place for the saved game: neither XDG_DATA_HOME nor HOME is set");
}

void Quit()
{
    State().isQuitRequested = true;
}

bool isQuitRequested()
{
    return State().isQuitRequested;
}

} // namespace Platform::Application
