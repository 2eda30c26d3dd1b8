#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"

#include <memory>

namespace Engine
{
class Camera;
class Canvas;
class Graphic;
} // namespace Engine

namespace Vexlo
{

enum class TimeFormat
{
    FullTime,                        // 01h 02' 05''
    PlainSeconds,                    // 3725
    MinutesSeconds,                  // 62:05
    HoursMinutesSeconds,             // 01:02:05
    SpacedMinutesSeconds,            // 62 : 05
    DetailSpacedHoursMinutesSeconds, // 01h 02m 05s
};

namespace Utilities
{

// The formats with hours drop whole days.
std::string GetCachedCountdownTime(float countdownTime, TimeFormat format);
int CachedTimeCount();

// Where the camera sees a place of the world, in the canvas's own space.
Vec2 ConvertWorldToRectTransform(const Canvas& canvas, const Camera& camera, const Vec3& worldPosition);
// Leaves a mask's graphic all but invisible, the more so the nearer `smooth` is to 1; at 0 it is seen in full.
void Smoothing(const Ref<Graphic>& graphic, float smooth);
void MoveDirectChildren(const Ref<SceneObject>& source, const Ref<SceneObject>& newParent, bool preserveWorldPosition);

// Only an editor could search the project's folders, so in the game these find nothing.
void WarnEditorOnly(std::string_view lookUp);
Template FindPrefabInFolder(std::string_view folderPath, std::string_view itemName);

template <class T>
std::vector<T> FindAllAssetsOfType()
{
    WarnEditorOnly("FindAllAssetsOfType");
    return {};
}

template <class T>
std::vector<T> FindAllAssetsInFolder(std::string_view /*folderPath*/)
{
    return {};
}

template <class T>
std::shared_ptr<T> FindAssetInFolder(std::string_view /*folderPath*/)
{
    WarnEditorOnly("FindAssetInFolder");
    return nullptr;
}

template <class T>
std::shared_ptr<T> FindAssetInFolder(std::string_view /*folderPath*/, std::string_view /*itemName*/)
{
    return nullptr;
}

} // namespace Utilities

} // namespace Vexlo
