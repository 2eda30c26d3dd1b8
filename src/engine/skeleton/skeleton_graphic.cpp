/*
 * Moves the skeleton on by the frame's time in each update, and in each paint draws a fresh pose
 * slot by slot, tinted with the graphic's own paint colour.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/canvas/painter.h"
#include "engine/loop/time.h"

namespace Engine
{

SkeletonGraphic::SkeletonGraphic(std::string_view name) : m_Skeleton(SkeletonData::Load(name))
{
    raycastTarget = false;
}

void SkeletonGraphic::Paint(Painter& painter)
{
    for (const PosedSlot& slot : m_Skeleton.Pose())
    {
        const Sprite sprite = Sprite::Load(slot.sprite);
        painter.DrawSprite(sprite, Rect::Around(Vec2(0.f), sprite.size()), slot.color * paintColor(), slot.matrix);
    }
}

void SkeletonGraphic::OnUpdate()
{
    m_Skeleton.Step(Time::deltaTime());
}

} // namespace Engine
