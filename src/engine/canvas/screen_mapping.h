#pragma once

#include "engine/math/shapes.h"

#include <optional>

namespace Engine
{

// Between the plane of one object and the screen's pixels, with or without perspective.
class ScreenMapping
{
public:
    ScreenMapping() = default;
    // `localToScreen` gives pixels after the division by w.
    explicit ScreenMapping(const Mat4& localToScreen);

    Vec2 ToScreen(const Vec2& local) const;
    // The smallest box of pixels that holds `local`.
    Rect ToScreen(const Rect& local) const;
    // Nothing when the plane is seen edge on or is scaled to nothing.
    std::optional<Vec2> ToLocal(const Vec2& pixel) const;

    // False too behind the camera.
    bool isVisible() const;
    // Along the axis that has more of them.
    float pixelsPerUnit() const;

private:
    glm::mat3 m_Matrix{1.f};
};

} // namespace Engine
