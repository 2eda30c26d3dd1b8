#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace Engine
{

struct MeshInstance
{
    glm::mat3x4 rows; // the first three rows of the matrix that places it in the world
    Color tint;
    // Turns normals rightly under any stretch: the cofactors of that matrix, worked out once a copy, not once a vertex.
    glm::mat3 normalTurn;

    Vec3 position() const { return {rows[0].w, rows[1].w, rows[2].w}; }

    static MeshInstance At(const Mat4& localToWorld, const Color& tint)
    {
        const glm::mat3x4 rows(glm::transpose(localToWorld));
        const auto row = [&](int i) { return Vec3(rows[i]); };
        return {rows, tint, {glm::cross(row(1), row(2)), glm::cross(row(2), row(0)), glm::cross(row(0), row(1))}};
    }
};

// The copies of one level of one mesh in one material: one draw call.
struct MeshBatch
{
    // Held while the batch is drawn: an empty one may have neither.
    MeshPtr mesh;
    MaterialPtr material;
    size_t level = 0;
    std::vector<MeshInstance> instances;
    int idleFrames = 0;
};

// A round cut in the floor.
struct Opening
{
    Vec3 center{0.f};
    float radius = 0.f;
    float surroundRadius = 0.f; // how far `DrawStage::AroundOpening` reaches
    float darkDepth = 0.f;      // things this far below the floor have faded to black
};

struct Overlay
{
    const DrawList2D* list = nullptr;
    int order = 0;
};

// Everything that one frame shows, culled and batched, with no graphics calls made yet. It is kept from frame to
// frame, so that filling it allocates nothing.
class RenderFrame
{
public:
    // In drawing order.
    using BatchKey = std::tuple<DrawStage, bool, Shading, const Material*, const Mesh*, size_t>;

    // Empties the frame, then asks every enabled `Drawable` for its part, as the main camera sees it.
    void Collect();

    // Dropped when out of view.
    void AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& localToWorld, const Color& tint);
    // A soft patch on the floor: the shadow of the ellipsoid that fills the box.
    void AddShadow(const Bounds& localBounds, const Mat4& localToWorld);
    void AddOpening(const Opening& opening) { m_Openings.push_back(opening); }
    // Painted over the world, the highest order on top. The list must stay as it is until the frame is drawn.
    void AddOverlay(const DrawList2D& list, int order = 0);
    // Blended into the world after the meshes: particles, lines, sprites.
    DrawList3D& effects() { return m_Effects; }

    bool hasCamera() const { return m_HasCamera; }
    const View& view() const { return m_View; }
    const Color& background() const { return m_Background; }
    double time() const { return m_Time; }
    const std::map<BatchKey, MeshBatch>& batches() const { return m_Batches; }
    const DrawList3D& shadows() const { return m_Shadows; }
    const DrawList3D& effects() const { return m_Effects; }
    const std::vector<Opening>& openings() const { return m_Openings; }
    const std::vector<Overlay>& overlays() const { return m_Overlays; }
    // The size on screen of the largest copy that the triangle budget drew coarser than its size asks; 0 if none.
    float coarsenedPixels() const { return m_CoarsenedPixels; }

private:
    struct SeenMesh
    {
        MeshPtr mesh;
        MaterialPtr material;
        MeshInstance instance;
        float pixels = 0.f; // across, in the picture's own pixels
    };

    void Clear();
    void LookThroughMainCamera();
    // Copies smaller than `coarserBelow` pixels are drawn a level coarser than their size asks.
    static size_t LevelOf(const SeenMesh& seen, float coarserBelow);
    size_t TrianglesAt(float coarserBelow) const;
    float ChooseCoarsening() const;
    void FillBatches(float coarserBelow);
    void SortNearestFirst();

    bool m_HasCamera = false;
    View m_View;
    Color m_Background;
    double m_Time = 0.0;
    std::vector<SeenMesh> m_Seen;
    std::map<BatchKey, MeshBatch> m_Batches;
    DrawList3D m_Shadows;
    DrawList3D m_Effects;
    std::vector<Opening> m_Openings;
    std::vector<Overlay> m_Overlays;
    float m_CoarsenedPixels = 0.f;
};

} // namespace Engine
