#include "app/scene/launch.h"

#include "app/scene/game_scene.h"
#include "engine/audio/audio_device.h"
#include "engine/canvas/sprite.h"
#include "engine/loop/loop.h"
#include "engine/render/bitmap.h"
#include "engine/window/window.h"
#include "platform/log_hold.h"

namespace Vexlo
{
namespace
{

// Once it runs, the game logs a failure and goes on. One before the first picture means a broken install, and
// is better told in one line than played around.
void StartOrFail(Window& window)
{
    std::optional<std::string> failure;
    const Log::Subscription watch([&failure](Log::Level level, std::string_view message) {
        if (level == Log::Level::Exception)
            failure = failure.value_or(std::string(message));
    });
    Log::Hold hold;
    AudioDevice::Open();
    StartGame();
    Loop::RunFrame(0.f);
    window.Present();
    if (failure)
        throw std::runtime_error(*failure);
    hold.Release();
}

// Ends the run while the window, whose textures the scene holds, is still open.
struct RunGuard
{
    ~RunGuard() { Loop::Reset(); }
};

} // namespace

void Launch(const LaunchFlags& flags, void (*run)(Window&))
{
    const std::filesystem::path dataFolder =
        flags.dataFolder.empty() ? Platform::Application::DefaultDataFolder("tarnlow").string() : flags.dataFolder;
    Log::SetFilter(Log::Level::Warning);
    // Warnings are routine notes for the support file. A player's terminal shows only what has gone wrong.
    if (flags.profile != Platform::Profile::Editor)
        Log::SetPrintFilter(Log::Level::Error);
    ConfigureApplication(flags.profile, dataFolder, true);

    Window window(Platform::Application::productName(), flags.size);
    const RunGuard guard;
    window.SetIcon(Sprite::Load("title/app_icon").Rasterise({128, 128}));
    StartOrFail(window);
    run(window);
}

} // namespace Vexlo
