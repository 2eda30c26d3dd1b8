#pragma once

#include "core/prelude.h"
#include "platform/application.h"
#include "platform/date_time.h"

#include <chrono>
#include <functional>
#include <mutex>

namespace Engine
{
class Selectable;
}

namespace Vexlo
{

// A step of a script or of a journey could not be taken.
class HarnessError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The whole real game with no window, on a virtual clock. One process can start and end it any number of times;
// the wall clock goes on from run to run.
class Harness
{
public:
    struct Options
    {
        std::filesystem::path dataFolder;
        Platform::Profile profile = Platform::Profile::Phone;
        Vec2Int size{540, 960};
        int fps = 60;
        uint64_t seed = 1;
        Platform::DateTime now = Platform::DateTime::FromParts(2026, 1, 5, 10);
        std::string timeZone = "UTC";
        bool presetsConsent = false; // Records consent before the start, so that the panel never asks.
        bool isRealTime = false;     // Frames wait for the wall's time, as an open sound device needs them to.
    };

    static constexpr float kDefaultPatience = 30.f;

    Harness();
    virtual ~Harness();

    // Starts a run and plays its first frame. `beforeScene` runs when the platform stands but the game does not:
    // the moment to plant a setting or to make a stand-in fail.
    void Start(const std::function<void()>& beforeScene = {});
    // Ends the run as closing the window does.
    void Quit();
    // Ends the run at once, with no quit.
    void Kill();
    bool isRunning() const { return m_IsRunning; }

    // Every frame passes through here.
    virtual void Frame();
    void Wait(float seconds);
    // Runs frames until the condition holds. Throws after `patience` seconds, saying that `what` never came.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience = kDefaultPatience);

    // The same, but tells whether it came.
    bool TryWaitUntil(const std::function<bool()>& condition, float patience = kDefaultPatience);

    // Names are those of sight.h.

    // Runs frames until that screen is shown or that control can be pressed.
    void Until(std::string_view name, float patience = kDefaultPatience);
    // A real press and release. Throws unless the control can be pressed right now.
    void Tap(std::string_view name);
    void Tap(Selectable& control);
    // Waits for the control, then taps it.
    void Press(std::string_view name, float patience = kDefaultPatience);

    // These are in pixels, x to the right and y upwards.
    void TapAt(const Vec2& pixel);
    // From a little below the screen's centre.
    void Drag(const Vec2& offset, float seconds);
    void DragFrom(const Vec2& start, const Vec2& offset, float seconds);
    // Puts the finger there, down or up, for one frame.
    void Touch(const Vec2& pixel, bool isHeld);

    void Type(std::string_view text);
    // Uses the testers' entry with that label, or with that label before its ": state". The values go into its input
    // fields; for a drop-down, the one value is an option's text or its index.
    void Cheat(std::string_view label, const std::vector<std::string>& values = {});
    void Shot(const std::filesystem::path& file);

    // While the game is paused, waiting moves only the clocks.
    void Pause();
    void Resume();
    // Also between two runs.
    void MoveClock(double minutes);

    // The messages of this level that the game has logged since they were last taken.
    std::vector<std::string> TakeLog(Log::Level level);

    // Read at each start.
    Options options;

private:
    void RequireRunning() const;
    void KeepToRealTime(float seconds);

    bool m_IsRunning = false;
    std::chrono::steady_clock::time_point m_NextFrame;
    std::mutex m_LogMutex;
    std::map<Log::Level, std::vector<std::string>> m_Logged;
    Log::Subscription m_LogSubscription;
};

} // namespace Vexlo
