#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine
{

class Camera;

// The top of a tree of UI, or a layer within one. Parents are drawn before their children and lower sorting
// orders before higher ones; what is drawn last gets the finger first.
class Canvas final : public CanvasElement
{
public:
    enum class Mode
    {
        // Covers the screen. World units are canvas units, with the origin at the screen's centre.
        ScreenSpace,
        // Stands in the scene and is seen through the main camera: over the scene, under every screen-space canvas.
        WorldSpace,
    };

    // Only a root's mode counts.
    explicit Canvas(Mode mode = Mode::ScreenSpace) : m_Mode(mode) {}

    int sortingOrder = 0;
    // A nested canvas uses its own sorting order, and escapes the masks above it, only when this is set.
    bool overrideSorting = false;

    Mode mode() const { return m_Mode; }
    const Canvas& rootCanvas() const;
    bool isRoot() const { return &rootCanvas() == this; }
    // Pixels a canvas unit, on a screen-space canvas.
    float scaleFactor() const { return rootCanvas().m_ScaleFactor; }
    // The camera that sees the canvas as the screen shows it. A screen-space root has an orthographic one of its own.
    Camera* worldCamera() const;

    // These two are for a root. The matrix gives pixels after the division by w.
    Mat4 WorldToScreen() const;
    void FitToScreen();

    void Affect(CanvasContext& context) const override;
    void OnAttach() override;

private:
    void MakeCamera();

    Mode m_Mode;
    float m_ScaleFactor = 1.f;
    Ref<Camera> m_Camera;
};

// Lets the finger reach the elements of the canvas on the same object. A nested canvas needs one of its own.
class GraphicRaycaster final : public Component
{};

} // namespace Engine
