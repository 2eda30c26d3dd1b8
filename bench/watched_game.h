#pragma once

#include "engine/window/window.h"
#include "support/harness/harness.h"
#include "support/harness/temporary_folder.h"

namespace Vexlo::Bench
{

// A fresh install, started and past its loading screen, whose frames can be measured apart from the bot's thinking.
class WatchedGame : public Harness
{
public:
    enum class Devices
    {
        None,
        WindowAndSound,
    };

    // Of the picture, in every game that the bench watches.
    static inline Vec2Int size{540, 960};

    explicit WatchedGame(Devices devices);
    ~WatchedGame() override;

    // While set, it is called in place of each frame, and is to call `RunFrame`.
    std::function<void()> onFrame;

    // Throws if the game has logged an exception: a game that skips its work would measure well.
    void Frame() override;
    void RunFrame() { Harness::Frame(); }
    // Shows the picture as the game does, and waits until the driver has finished it.
    void Draw();

private:
    TemporaryFolder m_DataFolder;
    std::optional<Window> m_Window;
};

} // namespace Vexlo::Bench
