#pragma once

#include <filesystem>
#include <string>

namespace Platform
{

// What the program behaves as: an Android phone, or the editor on a desktop.
enum class Profile
{
    Phone,
    Editor
};

// The version that the build gave the program.
std::string BuiltVersion();

struct ApplicationInfo
{
    std::string productName = "Game";
    std::string identifier = "com.example.game";
    std::string version = BuiltVersion();
    Profile profile = Profile::Phone;
    std::filesystem::path dataFolder; // Empty: nothing is kept on disk.
    bool hasDesktop = false;          // A person is watching, so a browser or a mail program may be started.
};

// The running program, as the system sees it.
namespace Application
{

// Comes first in a run, before anything uses the data folder.
void Configure(ApplicationInfo info);

const std::string& productName();
const std::string& identifier();
const std::string& version();
const std::filesystem::path& dataFolder();
bool isEditor();
bool isAndroid();
bool hasDesktop();

// The named folder below $XDG_DATA_HOME, or below ~/.local/share without it.
std::filesystem::path DefaultDataFolder(const std::string& name);

// Asks the program to end after this frame.
void Quit();
bool isQuitRequested();

} // namespace Application
} // namespace Platform
