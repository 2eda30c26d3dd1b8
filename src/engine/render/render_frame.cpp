#include "engine/render/render_frame.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/loop/time.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/drawable.h"
#include "platform/log.h"

namespace Engine
{
namespace
{

// Each copy takes the level that its size on screen asks for. Only a frame that would pass this budget draws its
// smallest copies a level coarser, as many as it takes, but never one of `kCoarsenedBelow` pixels or more, so the
// busiest frames may pass it. Below that size the next coarser level still strays by under a pixel.
constexpr size_t kTriangleBudget = 55'000;
constexpr float kCoarsenedBelow = 20.f; // pixels
constexpr float kCoarsenedStep = 0.5f;  // pixels
// An empty batch is kept this long for its memory. It lets go of its mesh and material at once, so that they go with
// the last thing that shows them.
constexpr int kMaxIdleFrames = 3600;

} // namespace

void RenderFrame::Collect()
{
    Clear();
    LookThroughMainCamera();
    m_Time = Time::unscaledTime();
    for (Drawable* drawable : Drawable::AllEnabled())
        Platform::Log::Guarded([&] { drawable->Draw(*this); });
    DebugLines::Draw(*this);
    AddOverlay(CanvasSystem::Draw());
    AddOverlay(Gui::Draw(), std::numeric_limits<int>::max());
    FillBatches(ChooseCoarsening());
    SortNearestFirst();
}

// What is hidden by something drawn earlier is not shaded.
void RenderFrame::SortNearestFirst()
{
    const auto depth = [this](const MeshInstance& copy) { return glm::dot(m_View.forward(), copy.position()); };
    for (auto& [key, batch] : m_Batches)
        std::ranges::sort(batch.instances, {}, depth);
}

void RenderFrame::Clear()
{
    std::erase_if(m_Batches, [](const auto& entry) { return entry.second.idleFrames > kMaxIdleFrames; });
    for (auto& [key, batch] : m_Batches)
    {
        batch.idleFrames = batch.instances.empty() ? batch.idleFrames + 1 : 0;
        if (batch.idleFrames > 0)
        {
            batch.mesh.reset();
            batch.material.reset();
        }
        batch.instances.clear();
    }
    m_Seen.clear();
    m_Shadows.Clear();
    m_Effects.Clear();
    m_Openings.clear();
    m_Overlays.clear();
}

void RenderFrame::LookThroughMainCamera()
{
    const Camera* camera = Camera::Main();
    m_HasCamera = camera != nullptr;
    m_Background = camera ? camera->backgroundColor : kBlack;
    if (camera)
        m_View = View(camera->worldToCamera(), camera->projection(), static_cast<float>(Screen::size().y));
}

void RenderFrame::AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& localToWorld, const Color& tint)
{
    const Vec3 center = localToWorld * Vec4(mesh->bounds().center(), 1.f);
    const Vec3 scale{glm::length(localToWorld[0]), glm::length(localToWorld[1]), glm::length(localToWorld[2])};
    const Vec3 extents = mesh->bounds().size() * scale / 2.f;
    if (!m_View.Sees(center, glm::length(extents)))
        return;

    const float longestSide = 2.f * std::max({extents.x, extents.y, extents.z});
    m_Seen.push_back(
        {mesh, material, MeshInstance::At(localToWorld, tint), longestSide * m_View.PixelsPerUnit(center)});
}

size_t RenderFrame::LevelOf(const SeenMesh& seen, float coarserBelow)
{
    const size_t level = seen.mesh->LevelFor(seen.pixels);
    return seen.pixels < coarserBelow ? std::min(level + 1, seen.mesh->levelCount() - 1) : level;
}

size_t RenderFrame::TrianglesAt(float coarserBelow) const
{
    size_t triangles = 0;
    for (const SeenMesh& seen : m_Seen)
        triangles += seen.mesh->TriangleCount(LevelOf(seen, coarserBelow));
    return triangles;
}

// The least coarsening that the budget allows, up to `kCoarsenedBelow`. It changes gradually with the view, so only a
// few meshes change level at a time.
float RenderFrame::ChooseCoarsening() const
{
    if (TrianglesAt(0.f) <= kTriangleBudget)
        return 0.f;
    if (TrianglesAt(kCoarsenedBelow) > kTriangleBudget)
        return kCoarsenedBelow;
    float tooMuch = 0.f;
    float affordable = kCoarsenedBelow;
    while (affordable - tooMuch > kCoarsenedStep)
    {
        const float middle = (affordable + tooMuch) / 2.f;
        (TrianglesAt(middle) <= kTriangleBudget ? affordable : tooMuch) = middle;
    }
    return affordable;
}

void RenderFrame::FillBatches(float coarserBelow)
{
    m_CoarsenedPixels = 0.f;
    for (const SeenMesh& seen : m_Seen)
    {
        const auto& [mesh, material, instance, pixels] = seen;
        const size_t level = LevelOf(seen, coarserBelow);
        if (level != mesh->LevelFor(pixels))
            m_CoarsenedPixels = std::max(m_CoarsenedPixels, pixels);
        MeshBatch& batch =
            m_Batches[{material->stage, material->transparent, material->shading, material.get(), mesh.get(), level}];
        if (!batch.mesh)
        {
            batch.mesh = mesh;
            batch.material = material;
            batch.level = level;
        }
        batch.instances.push_back(instance);
    }
}

void RenderFrame::AddShadow(const Bounds& localBounds, const Mat4& localToWorld)
{
    const BlobShadow shadow = BlobShadow::Of(localBounds, localToWorld);
    if (shadow.strength > 0.f && m_View.Sees(shadow.center, shadow.radius()))
        shadow.AddTo(m_Shadows);
}

void RenderFrame::AddOverlay(const DrawList2D& list, int order)
{
    m_Overlays.insert(std::ranges::upper_bound(m_Overlays, order, {}, &Overlay::order), {&list, order});
}

} // namespace Engine
