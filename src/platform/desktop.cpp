#include "platform/desktop.h"

#include "platform/application.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/run_state.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace Platform::Desktop
{
namespace
{

constexpr double kExitPollSeconds = 0.25;

struct DesktopState
{
    std::function<bool(const Command&)> launcher;
};

std::optional<pid_t> Spawn(Command command)
{
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        return std::nullopt;
    return child;
}

void WatchExit(pid_t child, const std::function<void()>& onFailure)
{
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == 0)
        MainThread::PostDelayed(kExitPollSeconds, [=] { WatchExit(child, onFailure); });
    else if (status != 0 && onFailure)
        onFailure();
}

} // namespace

bool Launch(const Command& command, std::function<void()> onFailure)
{
    if (const auto& launcher = RunState<DesktopState>().launcher)
        return launcher(command);
    if (command.empty() || !Application::hasDesktop())
        return false;
    const auto child = Spawn(command);
    if (child)
        WatchExit(*child, onFailure);
    return child.has_value();
}

bool OpenUrl(const std::string& url)
{
    const auto report = [url] { Log::Error("Cannot open the link \"{}\"", url); };
    const bool isWebAddress = url.starts_with("https://") || url.starts_with("http://");
    if (isWebAddress && Launch({"xdg-open", url}, report))
        return true;
    report();
    return false;
}

void SetLauncher(std::function<bool(const Command&)> launcher)
{
    RunState<DesktopState>().launcher = std::move(launcher);
}

} // namespace Platform::Desktop
