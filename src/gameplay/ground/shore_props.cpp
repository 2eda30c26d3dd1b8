#include "gameplay/ground/shore_props.h"

#include "engine/render/render_frame.h"
#include "gameplay/ground/island_shape.h"

namespace Vexlo
{
namespace
{

using namespace IslandShape;

constexpr float kShareOfCells = 0.55f;
constexpr float kScatter = 0.25f; // world units; the middle of a cell of sea is the only place clear of all borders

// Four unrelated numbers from 0 to 1 that depend on the place alone.
Vec4 DrawFor(const Vec3& place)
{
    uint32_t bits = static_cast<uint32_t>(std::lround(place.x)) * 0x9e3779b1u;
    bits = (bits ^ static_cast<uint32_t>(std::lround(place.z)) ^ (bits >> 15)) * 0x85ebca6bu;
    bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
    bits ^= bits >> 16;
    return Vec4(glm::uvec4{bits, bits >> 8, bits >> 16, bits >> 24} & 0xffu) / 256.f;
}

} // namespace

void ShoreProps::Draw(RenderFrame& frame)
{
    const long cells = models.empty() ? 0 : std::lround(object().lossyScale().x / kCell);
    for (long cell = 0; cell < cells; ++cell)
        DrawIn(object().TransformPoint({(cell + 0.5f) / cells - 0.5f, 0.f, -1.f}), frame);
}

// Two shores may face the same cell; then both draw the same thing in the same place.
void ShoreProps::DrawIn(const Vec3& seaCell, RenderFrame& frame) const
{
    const Vec4 draw = DrawFor(seaCell);
    if (draw.x >= kShareOfCells)
        return;

    const Model& model = models[static_cast<size_t>(draw.y * models.size())];
    const Quat turn = AngleAxis(360.f * draw.z, kUp);
    const Vec3 place = glm::round(seaCell) + kUp * kSeaLevel + turn * kForward * (draw.w * kScatter);
    for (const Model* part : {&model, &surf})
        frame.AddMesh(part->mesh, part->material, Compose(place, turn, Vec3{1.f}), kWhite);
}

} // namespace Vexlo
