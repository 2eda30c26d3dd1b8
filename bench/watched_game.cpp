/*
 * Starts a game in a temporary folder, with or without a window and sound, and lets a callback
 * stand in for its frames. No callback is set during construction, so loading runs unmeasured.
 */
#include "watched_game.h"

#include "engine/audio/audio_device.h"
#include "engine/render/gl/frame_painter.h"
#include "support/harness/interruptions.h"

namespace Vexlo::Bench
{

WatchedGame::WatchedGame(Devices devices)
{
    options.dataFolder = m_DataFolder.path();
    options.size = size;
    options.presetsConsent = true;
    if (devices == Devices::WindowAndSound)
        m_Window.emplace("", options.size);
    Start(m_Window ? AudioDevice::Open : nullptr);
    if (m_Window)
        Draw();
    GetPastLoading(*this);
}

// The run ends while its window is still open.
WatchedGame::~WatchedGame()
{
    Kill();
}

void WatchedGame::Frame()
{
    if (onFrame)
        onFrame();
    else
        RunFrame();
    // Checked after the callback has returned, so reading the log adds nothing to the measured
    // time.
    if (const std::vector<std::string> failures = TakeLog(Log::Level::Exception); !failures.empty())
        throw HarnessError("The game failed: " + failures.front());
}

void WatchedGame::Draw()
{
    // `value()` throws when the game was started without a window.
    m_Window.value().Present();
    m_Window->painter().Finish();
}

} // namespace Vexlo::Bench
