#pragma once

#include "engine/window/picture_area.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine
{

class Bitmap;
class FramePainter;

// The desktop window that stands in for the phone's screen, with its graphics context. One is open at a time.
class Window
{
public:
    // The size is in desktop units, which may be several pixels each; it shrinks to fit the desktop.
    // Sets the size of `Screen`. Fails with one line for the player if there is no display or no OpenGL ES 3.
    Window(const std::string& title, const Vec2Int& size);
    // A window that needs no display and is never seen.
    Window();
    ~Window();

    // The open window; if there is none, an unseen one that lasts for this run of the game.
    static Window& Current();

    FramePainter& painter() { return *m_Painter; }

    void SetIcon(Bitmap icon);

    // Makes `Screen` follow the window's size.
    void FitScreen();
    // From desktop units below and right of the window's top left corner.
    Vec2 ToScreenPoint(const Vec2& windowPoint) const;
    // Draws the scene and shows it.
    void Present();

private:
    // Keeps the video system running.
    struct Video
    {
        explicit Video(bool isSeen);
        ~Video();
    };

    void Open(const std::string& title, const Vec2Int& size, unsigned flags);

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    std::unique_ptr<FramePainter> m_Painter;
    PictureArea m_Area;
    Vec2Int m_Pixels{1};
    Vec2 m_PixelsPerUnit{1.f};
};

} // namespace Engine
