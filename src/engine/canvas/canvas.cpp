/*
 * Gives a root canvas its size, its matrix to screen pixels and, in screen space, an orthographic
 * camera. Attaching registers the canvas and fits it at once; later calls to FitToScreen bring
 * scale, rectangle and camera in line with the screen's current size. A nested canvas only alters
 * the context that is handed down the tree.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace Engine
{
namespace
{

// Far enough that a rectangle turned edge on stays in front of the camera.
constexpr float kCameraDistance = 2000.f;

// Takes the origin to the screen's centre.
Mat4 CentreOnScreen(const Vec2& pixelsPerUnit)
{
    const Vec3 centre(Vec2(Screen::size()) / 2.f, 0.f);
    return glm::scale(glm::translate(Mat4(1.f), centre), Vec3(pixelsPerUnit, 1.f));
}

} // namespace

const Canvas& Canvas::rootCanvas() const
{
    // The search starts at the parent, or the canvas would find itself; the recursion ends at the
    // topmost canvas.
    const Canvas* above = object().parent() ? object().parent()->GetInParent<Canvas>() : nullptr;
    return above ? above->rootCanvas() : *this;
}

Camera* Canvas::worldCamera() const
{
    const Canvas& root = rootCanvas();
    return root.m_Mode == Mode::ScreenSpace ? root.m_Camera.get() : Camera::Main();
}

Mat4 Canvas::WorldToScreen() const
{
    if (m_Mode == Mode::ScreenSpace)
        return CentreOnScreen(Vec2(m_ScaleFactor));
    const Camera* camera = Camera::Main();
    if (!camera)
        return Mat4(0.f);
    // A projected point runs from -1 to 1 after the division by w, so the scale is half the
    // screen: 1080 pixels wide, x = 1 lands at 540 + 540 = 1080.
    return CentreOnScreen(Vec2(Screen::size()) / 2.f) * camera->projection() * camera->worldToCamera();
}

void Canvas::FitToScreen()
{
    if (m_Mode != Mode::ScreenSpace || !isRoot())
        return;
    const CanvasScaler* scaler = object().Get<CanvasScaler>();
    m_ScaleFactor = scaler ? scaler->scaleFactor() : 1.f;
    rectTransform().SetSize(Vec2(Screen::size()) / m_ScaleFactor);

    if (!m_Camera)
        MakeCamera();
    m_Camera->orthographicSize = rectTransform().size().y / 2.f;
}

void Canvas::Affect(CanvasContext& context) const
{
    if (context.root == this || overrideSorting)
    {
        context.sortingOrder = sortingOrder;
        context.clip.reset();
    }
    const GraphicRaycaster* raycaster = object().Get<GraphicRaycaster>();
    context.hasRaycaster = raycaster && raycaster->enabled();
}

void Canvas::OnAttach()
{
    // The base class makes the rect transform that FitToScreen resizes, so it goes first.
    CanvasElement::OnAttach();
    CanvasSystem::Register(*this);
    FitToScreen();
}

void Canvas::MakeCamera()
{
    SceneObject& holder = object().CreateChild("uiCamera");
    holder.SetActive(false);
    holder.SetLocalPosition(-kForward * kCameraDistance);
    m_Camera = holder.Add<Camera>();
    m_Camera->orthographic = true;
    // Puts the canvas plane midway through the camera's depth, with 2000 units on either side.
    m_Camera->farClip = 2.f * kCameraDistance;
    holder.SetActive(true);
}

} // namespace Engine
