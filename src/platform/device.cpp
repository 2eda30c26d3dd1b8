#include "platform/device.h"

#include "platform/application.h"
#include "platform/run_state.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace Platform::Device
{
namespace
{

constexpr float kScreenWidthInches = 2.5f;

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},     {"de", "German"},  {"es", "Spanish"},    {"fr", "French"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
    {"th", "Thai"},       {"tr", "Turkish"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

struct DeviceState
{
    int screenWidth = 540;
    bool isOnline = true;
};

std::string_view LocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

} // namespace

std::string model()
{
    return Application::isEditor() ? "Desktop" : "Desktop phone";
}

std::string operatingSystem()
{
    utsname system{};
    uname(&system);
    const std::string host = fmt::format("{} {}", system.sysname, system.release);
    return Application::isEditor() ? host : fmt::format("Android profile on {}", host);
}

std::string systemLanguage()
{
    const std::string_view locale = LocaleName();
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [code, name] : kLanguages)
    {
        if (code == language)
            return name;
    }
    return "English";
}

float dotsPerInch()
{
    return static_cast<float>(RunState<DeviceState>().screenWidth) / kScreenWidthInches;
}

void SetScreenWidth(int pixels)
{
    RunState<DeviceState>().screenWidth = pixels;
}

bool isOnline()
{
    return RunState<DeviceState>().isOnline;
}

void SetOnline(bool isOnline)
{
    RunState<DeviceState>().isOnline = isOnline;
}

} // namespace Platform::Device
