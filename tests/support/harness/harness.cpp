/*
 * Runs the game frame by frame on a virtual clock. Start sets up the clock, the random seed, the
 * screen and the application from the options before it starts the game, and the waiting methods
 * then go through Frame. Kill ends a run and carries its time back into the options, where the
 * next Start picks it up.
 */
#include "support/harness/harness.h"

#include "app/scene/game_scene.h"
#include "core/services/interfaces/consent_service.h"
#include "engine/input/screen.h"
#include "engine/loop/loop.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/settings/settings_store.h"

#include <thread>

namespace Clock = Platform::Clock;

namespace Vexlo
{

Harness::Harness()
    : m_LogSubscription([this](Log::Level level, std::string_view message) {
          // TakeLog empties the same map, so both hold the mutex.
          const std::scoped_lock lock(m_LogMutex);
          m_Logged[level].emplace_back(message);
      })
{
    // The services report their start-up as warnings, which would bury the one line that matters.
    Log::SetPrintFilter(Log::Level::Error);
}

Harness::~Harness()
{
    Kill();
}

void Harness::Start(const std::function<void()>& beforeScene)
{
    // Ends a run that is still going first, so that its time is in options.now before the clock is
    // set from it below.
    Kill();
    m_IsRunning = true;
    Log::SetFilter(Log::Level::Info);
    Clock::UseVirtual(options.now, options.timeZone);
    // Each start uses up one seed: with the default, the first run gets 1 and the second 2.
    Platform::Random::Seed(options.seed++);
    Screen::SetSize(options.size);
    ConfigureApplication(options.profile, options.dataFolder, false);
    if (options.presetsConsent)
        Platform::Settings().SetInt(IConsentService::kAcceptConsentKey, 1);
    if (beforeScene)
        beforeScene();
    StartGame();
    Frame();
}

void Harness::Quit()
{
    if (m_IsRunning)
        Loop::Quit();
    Kill();
}

void Harness::Kill()
{
    // Only the first call after a run reads the clock. A later one, such as that in Start, would
    // otherwise overwrite what MoveClock has set between runs.
    if (std::exchange(m_IsRunning, false))
        options.now = Clock::UtcNow();
    Loop::Reset();
}

void Harness::Frame()
{
    RequireRunning();
    const float seconds = 1.f / static_cast<float>(options.fps);
    if (Loop::isPaused())
        Clock::Advance(seconds);
    else
        Loop::RunFrame(seconds);
    if (options.isRealTime)
        KeepToRealTime(seconds);
}

void Harness::KeepToRealTime(float seconds)
{
    using Steady = std::chrono::steady_clock;
    // At 60 fps a frame lasts about 16.7 ms: after 5 ms of work this sleeps for some 11.7, after
    // 30 ms not at all, and the next frame is timed from then.
    const auto frame = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<float>(seconds));
    // A slow frame is not made up for: the sounds it started play late, as they would in the window.
    m_NextFrame = std::max(m_NextFrame + frame, Steady::now());
    std::this_thread::sleep_until(m_NextFrame);
}

void Harness::Wait(float seconds)
{
    // Rounds to whole frames: 0.5 s at 60 fps is 30, and 0.008 s is none.
    for (long frames = std::lround(seconds * static_cast<float>(options.fps)); frames > 0; --frames)
        Frame();
}

void Harness::WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience)
{
    if (!TryWaitUntil(condition, patience))
        throw HarnessError(fmt::format("Waited {} s in vain for {}", patience, what));
}

bool Harness::TryWaitUntil(const std::function<bool()>& condition, float patience)
{
    RequireRunning();
    // The condition is checked before each frame and once more after the last, so a patience of
    // zero still checks once without running a frame.
    for (long frames = std::lround(patience * static_cast<float>(options.fps)); !condition(); --frames)
    {
        if (frames <= 0)
            return false;
        Frame();
    }
    return true;
}

void Harness::Pause()
{
    RequireRunning();
    Loop::SetFocus(false);
    Loop::SetPaused(true);
}

void Harness::Resume()
{
    RequireRunning();
    Loop::SetPaused(false);
    Loop::SetFocus(true);
}

void Harness::MoveClock(double minutes)
{
    if (m_IsRunning)
        Clock::MoveWallClock(Platform::TimeSpan::FromMinutes(minutes));
    else
        options.now = options.now.AddMinutes(minutes);
}

std::vector<std::string> Harness::TakeLog(Log::Level level)
{
    const std::scoped_lock lock(m_LogMutex);
    return std::exchange(m_Logged[level], {});
}

void Harness::RequireRunning() const
{
    if (!m_IsRunning)
        throw HarnessError("The game is not running");
}

} // namespace Vexlo
