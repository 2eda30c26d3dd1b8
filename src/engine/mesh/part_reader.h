#pragma once

#include "engine/mesh/mesh_shapes.h"
#include "engine/records/json.h"

#include <set>

namespace Engine
{

// The members of one part of a recipe. Remembers which were asked for, so that a misspelt one is an error.
class PartReader
{
public:
    explicit PartReader(const Json& part) : m_Part(part) {}

    const Json* Find(std::string_view name);
    float Number(std::string_view name, float fallback = 0.f);
    // A number or a list of them; empty when the member is absent. Throws when there are too few or too many.
    std::vector<float> Numbers(std::string_view name, std::size_t fewest, std::size_t most);
    // One number for all three axes, or one for each.
    Vec3 Vector(std::string_view name, const Vec3& fallback);
    // A colour or a list of them.
    std::vector<Color> Colors(std::string_view name);
    std::optional<Color> OneColor(std::string_view name);
    // Numbers in groups of two (radius, height) or four (x, y, z, radius), with colours between the groups.
    std::vector<PathPoint> Path(std::string_view name, std::size_t groupSize);

    void RefuseUnknownMembers() const;

private:
    const Json& m_Part;
    std::set<std::string, std::less<>> m_Known;
};

} // namespace Engine
