#pragma once

#include "core/prelude.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"

namespace Vexlo
{

// Dots the sea beside a straight edge tile with rocks, plants and the like. The place decides which and where, so an
// island always looks the same.
class ShoreProps : public Drawable
{
public:
    std::vector<Model> models;
    Model surf;

    void Draw(RenderFrame& frame) override;

private:
    void DrawIn(const Vec3& seaCell, RenderFrame& frame) const;
};

} // namespace Vexlo
