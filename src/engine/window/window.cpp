#include "engine/window/window.h"

#include "engine/input/screen.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/window/driver_heap.h"
#include "platform/run_state.h"

#include <SDL.h>
#include <csignal>
#include <fmt/format.h>

namespace Engine
{
namespace
{

constexpr const char* kNoDisplay = "No display was found to open a window on";
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;
constexpr int kTitleBarAllowance = 48;

// The context outlives a restart of the game, so this is no run state.
Window* s_Open = nullptr;

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Asked first, since the libraries that look for a display complain aloud when there is none.
bool IsDisplayNamed()
{
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool IsDriverBlind()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

// SDL settles for a driver that shows nothing when it finds no display.
bool IsBlindFallback()
{
    return IsDriverBlind() && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2Int ShrinkToDesktop(const Vec2Int& size)
{
    SDL_Rect desktop{};
    if (IsDriverBlind() || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h)
        return size;
    const int height = std::max(desktop.h - kTitleBarAllowance, kLeastHeight);
    return {size.x * height / size.y, height};
}

} // namespace

Window::Video::Video(bool isSeen)
{
    if (s_Open)
        throw std::logic_error("A window is open already");
    PrepareHeapForDriver();
    if (!isSeen)
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads an unseen window's events, so it must not turn signals into events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    else
    {
        // SDL turns it into a quit only if it is not ignored, as it is in a script's background job.
        std::signal(SIGINT, SIG_DFL);
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The other way to OpenGL under X ends the process when it fails.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!IsDisplayNamed())
        throw std::runtime_error(kNoDisplay);
    // Else SDL goes on from an X display that does not answer to Wayland, whose library complains aloud.
    if (!SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(kNoDisplay);
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, const Vec2Int& size)
    : m_Video(true), m_Window(nullptr, SDL_DestroyWindow), m_Context(nullptr, SDL_GL_DeleteContext)
{
    if (IsBlindFallback())
        throw std::runtime_error(kNoDisplay);
    Open(title, ShrinkToDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_Window.get(), kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    FitScreen();
}

Window::Window() : m_Video(false), m_Window(nullptr, SDL_DestroyWindow), m_Context(nullptr, SDL_GL_DeleteContext)
{
    Open("", Vec2Int{1}, SDL_WINDOW_HIDDEN);
}

Window::~Window()
{
    s_Open = nullptr;
}

void Window::Open(const std::string& title, const Vec2Int& size, unsigned flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    m_Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | flags));
    if (m_Window)
        m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
    if (!m_Context)
        Fail("OpenGL ES 3.0 is needed, and the graphics driver does not offer it");
    m_Painter = std::make_unique<FramePainter>();
    s_Open = this;
}

void Window::SetIcon(Bitmap icon)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), icon.width(), icon.height(), 32,
                                                              icon.width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window.get(), surface);
    SDL_FreeSurface(surface);
}

Window& Window::Current()
{
    return s_Open ? *s_Open : Platform::RunState<Window>();
}

void Window::FitScreen()
{
    Vec2Int units;
    SDL_GetWindowSize(m_Window.get(), &units.x, &units.y);
    SDL_GL_GetDrawableSize(m_Window.get(), &m_Pixels.x, &m_Pixels.y);
    m_PixelsPerUnit = Vec2(m_Pixels) / Vec2(glm::max(units, 1));
    m_Area = PictureArea::Fit(m_Pixels);
    Screen::SetSize(m_Area.size);
}

Vec2 Window::ToScreenPoint(const Vec2& windowPoint) const
{
    const Vec2 fromTopLeft = (windowPoint + 0.5f) * m_PixelsPerUnit;
    return Vec2{fromTopLeft.x, m_Pixels.y - fromTopLeft.y} - Vec2(m_Area.corner);
}

void Window::Present()
{
    m_Painter->Paint();
    m_Painter->CopyToWindow(m_Area.corner);
    SDL_GL_SwapWindow(m_Window.get());
}

} // namespace Engine
