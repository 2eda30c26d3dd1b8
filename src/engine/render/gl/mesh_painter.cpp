#include "engine/render/gl/mesh_painter.h"

#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/lighting.h"

namespace Engine
{
namespace
{

constexpr double kWaterCycle = 120.0; // seconds in which the ripples drift by one repeat of their texture
constexpr float kNeverDark = 1e6f;
// A level of a mesh that has not been drawn for this many frames lets go of its copy. Items are drawn at many levels
// as the camera and the hole change, and held every level ever drawn, a run of levels would keep tens of megabytes in
// the driver; a copy is quick to make again.
constexpr uint64_t kMaxIdleFrames = 300;

Program ProgramFor(Shading shading)
{
    return Program(Shaders::ForMeshes(shading));
}

void DescribeLayout(const VertexArray& array)
{
    using enum VertexArray::Source;
    array.DescribeFloats(Vertices, Shaders::kPosition, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    array.DescribeFloats(Vertices, Shaders::kNormalOrUv, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    array.DescribeFloats(Vertices, Shaders::kColor, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    array.DescribeFloats(Instances, Shaders::kTint, 4, sizeof(MeshInstance), offsetof(MeshInstance, tint));
    for (unsigned row = 0; row < 3; ++row)
        array.DescribeFloats(Instances, Shaders::kFirstRow + row, 4, sizeof(MeshInstance), row * sizeof(Vec4));
    for (unsigned column = 0; column < 3; ++column)
        array.DescribeFloats(Instances, Shaders::kFirstNormalTurn + column, 3, sizeof(MeshInstance),
                             offsetof(MeshInstance, normalTurn) + column * sizeof(Vec3));
}

} // namespace

MeshPainter::MeshPainter(TextureCache& textures, FrameStats& stats)
    : m_Programs{ProgramFor(Shading::Lit),   ProgramFor(Shading::Patterned), ProgramFor(Shading::Unlit),
                 ProgramFor(Shading::Floor), ProgramFor(Shading::Water),     ProgramFor(Shading::Surf)},
      m_Textures(textures), m_Stats(stats)
{}

void MeshPainter::Begin(const RenderFrame& frame, const Vec2Int& screenSize)
{
    FreeIdleCopies();
    m_DarkDepth = frame.openings().empty() ? kNeverDark : frame.openings().front().darkDepth;
    // A surface that faces along this rotation's z mirrors the sun to the viewer.
    const Quat glint = LookRotation(Lighting::kTowardSun - frame.view().forward());
    for (const Program& program : m_Programs)
    {
        program.Use();
        program.Set("uWorldToClip", frame.view().worldToClip());
        program.Set("uGlintX", glint * kRight);
        program.Set("uGlintY", glint * kUp);
        program.Set("uScreenSize", Vec2(screenSize));
        program.Set("uPhase", static_cast<float>(std::fmod(frame.time() / kWaterCycle, 1.0)));
        program.Set("uShadows", Shaders::kShadowUnit);
    }
}

void MeshPainter::FreeIdleCopies()
{
    ++m_Frame;
    std::erase_if(m_Copies, [](const auto& entry) { return entry.first.expired(); });
    for (auto& [mesh, levels] : m_Copies)
        for (Copy& copy : levels)
            if (copy.array && m_Frame - copy.lastFrame > kMaxIdleFrames)
                copy.array.reset();
}

void MeshPainter::Paint(const MeshBatch& batch)
{
    const size_t triangles = batch.mesh->TriangleCount(batch.level);
    Use(*batch.material);
    const VertexArray& array = Bind(batch.mesh, batch.level);
    array.SetInstances(std::as_bytes(std::span(batch.instances)));
    array.Draw(0, 3 * triangles, batch.instances.size());
    m_Stats.CountDraw(triangles * batch.instances.size());
}

void MeshPainter::Use(const Material& material)
{
    const Program& program = m_Programs.at(static_cast<size_t>(material.shading));
    program.Use();
    program.Set("uColor", material.color);
    program.Set("uAccent", material.accent);
    program.Set("uTextureSize", material.textureSize);
    program.Set("uDarkDepth", material.stage == DrawStage::Things ? m_DarkDepth : kNeverDark);
    m_Textures.Bind(material.texture, TextureCache::Edges::Repeat);
}

const VertexArray& MeshPainter::Bind(const MeshPtr& mesh, size_t level)
{
    Copy& copy = m_Copies[mesh].at(level);
    copy.lastFrame = m_Frame;
    std::optional<VertexArray>& array = copy.array;
    if (!array)
    {
        const Mesh::LevelPtr data = mesh->Level(level);
        DescribeLayout(array.emplace());
        array->SetTriangles(std::as_bytes(std::span(data->vertices)), data->indices);
    }
    array->Bind();
    return *array;
}

} // namespace Engine
