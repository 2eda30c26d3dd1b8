#pragma once

#include "engine/canvas/graphic.h"
#include "engine/skeleton/skeleton.h"

namespace Engine
{

// Plays and draws a skeleton on the canvas, with the skeleton's origin at the object's pivot.
class SkeletonGraphic final : public Graphic
{
public:
    // As for `SkeletonData::Load`.
    explicit SkeletonGraphic(std::string_view name);

    Skeleton& skeleton() { return m_Skeleton; }

    void Paint(Painter& painter) override;
    void OnUpdate() override;

private:
    Skeleton m_Skeleton;
};

} // namespace Engine
