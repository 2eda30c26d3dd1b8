/*
 * Gives canvas tests a root canvas, a way to put elements on it and a simulated finger. Points in
 * canvas units are turned into pixels and fed to Input, and a frame is run after each so that the
 * canvas reacts before the next step. Taps and drags are sequences of such single frames.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/engine_test.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace Engine
{

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // Converting to Vec2 lets a Vec3 position match by x and y alone.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.5f;
}

// A 1080 by 1920 canvas on a screen of half that size. Points are in canvas units from the centre.
class CanvasTest : public EngineTest
{
protected:
    CanvasTest()
    {
        Screen::SetSize({540, 960});
        root.Add<CanvasScaler>();
        root.Add<GraphicRaycaster>();
    }

    template <class T, class... Args>
    static T& Make(SceneObject& parent, const Vec2& position, const Vec2& size, Args&&... args)
    {
        SceneObject& object = parent.CreateChild("element");
        T& made = object.Add<T>(std::forward<Args>(args)...);
        object.Require<RectTransform>().SetAnchoredPosition(position);
        object.Require<RectTransform>().SetSizeDelta(size);
        return made;
    }

    Vec2 PixelOf(const Vec2& point) const { return root.Require<RectTransform>().LocalToScreen(point); }

    void Finger(const Vec2& point, bool isHeld)
    {
        Input::FeedPointer(PixelOf(point), isHeld);
        RunFrames(1);
    }

    void Tap(const Vec2& point)
    {
        Finger(point, true);
        Finger(point, false);
    }

    // Leaves the finger down.
    void Drag(const Vec2& from, const Vec2& to, int frames = 10)
    {
        // Both ends are included, so 10 frames send 11 held positions, the first of them the press
        // itself. Pass at least 1, since 0 would divide by zero.
        for (int frame = 0; frame <= frames; ++frame)
            Finger(Lerp(from, to, static_cast<float>(frame) / frames), true);
    }

    SceneObject& root = Scene::Create("canvas");
};

} // namespace Engine
