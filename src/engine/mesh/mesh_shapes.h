#pragma once

#include "engine/mesh/mesh_data.h"

#include <optional>
#include <variant>

namespace Engine
{

// The primitives of a mesh recipe. Each is built to a tolerance: how far, in its own units, the
// triangles may stray from the true surface. That one number sets all counts of sides and rings.

// A point of a lathe's outline or of a tube's path.
struct PathPoint
{
    Vec3 position{};
    float radius = 0.f;
    // From here to the next point; the part's colour when absent.
    std::optional<Color> color;
};

// An outline turned about the y axis. The outside is on the right when walking the outline with the
// axis to the left: so go from the bottom, outwards, up, and back in.
struct LatheShape
{
    std::vector<PathPoint> outline; // radius and position.y
    bool isSmooth = false;          // a curve through the points instead of straight pieces
    int flatSides = 0;              // a prism or pyramid with this many faces; 0 is round
    float arc = 360.f;              // degrees, centred on -z; less than a full turn leaves two cut faces
    std::optional<Color> cutColor;  // of the cut faces; they show the outline's bands when absent
    std::vector<Color> stripes;     // taken in turn round the axis, where the outline sets no colour
    int stripeCount = 0;
    int ribCount = 0;
    float ribDepth = 0.f;         // share of the radius
    float outlineTolerance = 0.f; // finer than the shape's own for the outline, when set
    bool isDrawn = false;         // a blob's curve through a maker's points, whose bumps are seen by their shading
};

// A round section of changing radius, swept along a curve through the points. Both ends are closed.
struct TubeShape
{
    std::vector<PathPoint> path;
};

// Stands on y = 0.
struct BoxShape
{
    Vec3 size{1.f};
    float rounding = 0.f; // radius of the edges
};

// A simple polygon on the x-z plane, raised from y = 0. With no height it is a one-sided decal.
struct ExtrusionShape
{
    std::vector<Vec2> outline;
    float height = 0.f;
    float bevel = 0.f; // of the top edge
    bool isSmooth = false;
    std::optional<Color> sideColor;
};

using MeshShape = std::variant<LatheShape, TubeShape, BoxShape, ExtrusionShape>;

MeshData BuildShape(const LatheShape& shape, const Color& color, float tolerance);
MeshData BuildShape(const TubeShape& shape, const Color& color, float tolerance);
MeshData BuildShape(const BoxShape& shape, const Color& color, float tolerance);
MeshData BuildShape(const ExtrusionShape& shape, const Color& color, float tolerance);

} // namespace Engine
