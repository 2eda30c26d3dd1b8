/*
 * Drives the game from SDL's event queue. Each pass empties the queue, fits the picture to the
 * window, then either runs and shows a frame or waits, depending on the pause state that Loop
 * keeps. Events turn into key, text and pointer input, or change focus and pause. A quit event
 * ends the passes, and Loop::Quit comes last.
 */
#include "engine/window/window_loop.h"

#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/window/window.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace Engine
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr int kPausedWaitMs = 250;

// Both Enter keys give the same Key. A key that is not listed here is dropped by TakeKey.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},       {SDLK_SPACE, Key::Space},
};

class WindowLoop
{
public:
    explicit WindowLoop(Window& window) : m_Window(window) {}

    void Run()
    {
        while (TakeEvents())
        {
            m_Window.FitScreen();
            if (Loop::isPaused())
                Idle();
            else
                RunFrame();
        }
        Loop::Quit();
    }

private:
    // False once the application is to close.
    bool TakeEvents()
    {
        // Several events may be taken in one pass. Those queued behind a quit are left.
        for (SDL_Event event; SDL_PollEvent(&event);)
        {
            if (event.type == SDL_QUIT)
                return false;
            Take(event);
        }
        return true;
    }

    void Take(const SDL_Event& event)
    {
        if (event.type == SDL_WINDOWEVENT)
            TakeWindowEvent(event.window.event);
        else if (event.type == SDL_TEXTINPUT)
            Input::FeedText(event.text.text);
        else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
            TakeKey(event.key);
        else if (event.type == SDL_MOUSEMOTION)
            FeedPointer({event.motion.x, event.motion.y}, m_IsPointerHeld);
        else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                 event.button.button == SDL_BUTTON_LEFT)
            FeedPointer({event.button.x, event.button.y}, event.button.state == SDL_PRESSED);
    }

    // Losing focus and being minimised may both arrive for one departure; SetAway can be called
    // twice with the same value, as the second release is dropped by the pause.
    void TakeWindowEvent(int kind)
    {
        if (kind == SDL_WINDOWEVENT_FOCUS_LOST || kind == SDL_WINDOWEVENT_MINIMIZED)
            SetAway(true);
        else if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_RESTORED)
            SetAway(false);
        else if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED)
            m_IsPictureStale = true;
    }

    static void TakeKey(const SDL_KeyboardEvent& event)
    {
        for (const auto& [code, key] : kKeys)
            if (code == event.keysym.sym)
                Input::FeedKey(key, event.state == SDL_PRESSED);
    }

    // Input is only taken up by frames, so it would pile up during a pause.
    void FeedPointer(const Vec2& windowPoint, bool isHeld)
    {
        if (Loop::isPaused())
            return;
        // Motion events carry no held state of their own here, so the last one is kept for them.
        // The point is kept for the release in SetAway.
        m_IsPointerHeld = isHeld;
        m_Pointer = windowPoint;
        Input::FeedPointer(m_Window.ToScreenPoint(windowPoint), isHeld);
    }

    // The release has to be fed before the pause is set, because FeedPointer drops whatever comes
    // during one.
    void SetAway(bool isAway)
    {
        // The release of the button may go to another window.
        if (isAway)
            FeedPointer(m_Pointer, false);
        Loop::SetFocus(!isAway);
        Loop::SetPaused(isAway);
    }

    void Idle()
    {
        // No frames are drawn in a pause, so the picture is shown again only when the window was
        // uncovered or resized.
        if (std::exchange(m_IsPictureStale, false))
            m_Window.Present();
        // With a null event SDL leaves what arrived in the queue, where TakeEvents finds it.
        SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        // Without this the first frame after a pause would be given the whole pause as its time
        // step.
        m_LastFrame = Clock::now();
    }

    void RunFrame()
    {
        const Clock::time_point now = Clock::now();
        Loop::RunFrame(std::chrono::duration<float>(now - std::exchange(m_LastFrame, now)).count());
        m_Window.Present();

        // A late frame is not made up for.
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / Loop::targetFrameRate();
        // At a target rate of 50 the period is 20 ms. If the frame is done 8 ms after the last
        // deadline, the loop sleeps for 12; if it took 30, the deadline becomes now and there is
        // no sleep.
        m_NextFrame = std::max(m_NextFrame + period, Clock::now());
        std::this_thread::sleep_until(m_NextFrame);
    }

    Window& m_Window;
    Vec2 m_Pointer{0.f};
    bool m_IsPointerHeld = false;
    bool m_IsPictureStale = false;
    Clock::time_point m_LastFrame = Clock::now();
    // Initialised from m_LastFrame, so it must stay declared after it.
    Clock::time_point m_NextFrame = m_LastFrame;
};

} // namespace

void RunInWindow(Window& window)
{
    WindowLoop(window).Run();
}

} // namespace Engine
