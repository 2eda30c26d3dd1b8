#pragma once

#include "core/prelude.h"
#include "engine/math/shapes.h"
#include "engine/render/bitmap.h"

namespace Engine
{
class VirtualCamera;
}

namespace Vexlo
{

struct LevelDataSO;

// A scene with the game's sea, light and camera angle, in which levels and items are photographed.
class Studio
{
public:
    explicit Studio(const Vec2Int& pictureSize);
    ~Studio();

    SceneObject& itemHolder() const { return *m_ItemHolder; }

    // Of the level alone: whatever was there is taken away first.
    Bitmap ShootLevel(const LevelDataSO& level, int itemVersion);
    // Lays a plate of grass under everything below the item holder.
    void LayGround();
    // Framed on the items at or below `subject`.
    Bitmap Shoot(const SceneObject& subject);

private:
    Bitmap Shoot(const Bounds& box);

    Ref<SceneObject> m_ItemHolder;
    Ref<VirtualCamera> m_Camera;
};

// Pictures of one size, in rows.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns);

} // namespace Vexlo
