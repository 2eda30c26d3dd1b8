/*
 * Recognises which shape a part names and turns its numbers into one of the four primitives.
 * Balls, cylinders, cones, tori and discs all become lathe outlines, walked from the bottom
 * outwards, up and back in so that the outside faces out. Balls and discs are drawn at radius 1
 * and carry their size as a stretch, which the caller folds into the scale of the copies.
 * ReadShape makes the choice, and ReadLathe adds the members that lathes have in common.
 */
#include "engine/mesh/shape_reader.h"

#include <limits>

namespace Engine
{

namespace
{
// Round outlines are drawn this finely; building thins them out again.
constexpr float kArcStep = 15.f; // degrees
constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

using Outline = std::vector<PathPoint>;

PathPoint At(float radius, float height)
{
    return {{0.f, height, 0.f}, radius, {}};
}

// Angles are counted from straight out, upwards.
void AddArc(Outline& outline, const Vec2& center, float radius, float from, float to)
{
    // Rounded off, so that the poles lie exactly on the axis and a ring closes exactly.
    const auto exact = [](float value) { return std::round(value * 1e4f) / 1e4f; };
    // Both ends are included, as the spans in use are multiples of the step: 0 to 90 gives 7
    // points, and -90 to 270 gives 25.
    for (float angle = from; angle <= to; angle += kArcStep)
        outline.push_back(At(center.x + radius * exact(std::cos(glm::radians(angle))),
                             center.y + radius * exact(std::sin(glm::radians(angle)))));
}

LatheShape ReadLathe(PartReader& part, Outline outline, bool isSmooth = false)
{
    LatheShape lathe;
    lathe.outline = std::move(outline);
    lathe.isSmooth = isSmooth;
    lathe.flatSides = static_cast<int>(part.Number("sides"));
    lathe.arc = part.Number("arc", lathe.arc);
    lathe.cutColor = part.OneColor("cut");
    lathe.stripes = part.Colors("stripes");
    // Without a count, each colour makes one stripe; two colours with a count of 8 alternate four
    // times.
    lathe.stripeCount = static_cast<int>(part.Number("stripeCount", static_cast<float>(lathe.stripes.size())));
    if (const std::vector<float> ribs = part.Numbers("ribs", 2, 2); !ribs.empty())
    {
        lathe.ribCount = static_cast<int>(ribs[0]);
        lathe.ribDepth = ribs[1];
    }
    return lathe;
}

StretchedShape ReadBall(PartReader& part, std::string_view name, float lowestAngle)
{
    Outline outline;
    // A sphere starts at the pole below, while a dome starts on its rim at height 0 and so has no
    // floor.
    AddArc(outline, {}, 1.f, lowestAngle, 90.f);
    return {ReadLathe(part, outline, true), part.Vector(name, Vec3(1.f))};
}

StretchedShape ReadCylinder(PartReader& part)
{
    const std::vector<float> size = part.Numbers("cylinder", 2, 3);
    const float height = size[1];
    const float topRadius = size.size() > 2 ? size[2] : size[0];
    const float rounding = part.Number("round");
    Outline outline{At(0.f, 0.f), At(size[0], 0.f)};
    // The arc's centre is set in from the top corner by the rounding: radius 1, height 2 and
    // rounding 0.2 give an arc from (1, 1.8) to (0.8, 2). With no rounding all its points fall on
    // the corner.
    AddArc(outline, {topRadius - rounding, height - rounding}, rounding, 0.f, 90.f);
    outline.push_back(At(0.f, height));
    // A point's colour holds from there to the next point, so the end of the arc has to carry it
    // for the flat top to be coloured.
    if (const std::optional<Color> top = part.OneColor("top"))
        outline[outline.size() - 2].color = outline.back().color = top;
    return {ReadLathe(part, outline)};
}

StretchedShape ReadCone(PartReader& part)
{
    const std::vector<float> size = part.Numbers("cone", 2, 2);
    return {ReadLathe(part, {At(0.f, 0.f), At(size[0], 0.f), At(0.f, size[1])})};
}

StretchedShape ReadTorus(PartReader& part)
{
    const std::vector<float> radii = part.Numbers("torus", 2, 2);
    Outline outline;
    // Starting underneath keeps the outside facing out: radii 2 and 0.5 go from (2, -0.5) through
    // (2.5, 0), (2, 0.5) and (1.5, 0) back to the start.
    AddArc(outline, {radii[0], 0.f}, radii[1], -90.f, 270.f);
    return {ReadLathe(part, outline, true)};
}

StretchedShape ReadDisc(PartReader& part)
{
    const std::vector<float> radii = part.Numbers("disc", 1, 2);
    // Walking from the rim in to the axis makes the disc face up, like the last stretch of a
    // closed outline. One number serves both x and z; y has no height to stretch.
    return {ReadLathe(part, {At(1.f, 0.f), At(0.f, 0.f)}), {radii.front(), radii.back(), radii.back()}};
}

StretchedShape ReadExtrusion(PartReader& part, std::vector<Vec2> outline)
{
    const Json* smooth = part.Find("smooth");
    return {ExtrusionShape{std::move(outline), part.Number("height"), part.Number("round"), smooth && smooth->AsBool(),
                           part.OneColor("side")}};
}

std::vector<Vec2> ReadPolygon(PartReader& part)
{
    const std::vector<float> numbers = part.Numbers("extrude", 6, kAnyCount);
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        corners.emplace_back(numbers[i], numbers[i + 1]);
    return corners;
}

std::vector<Vec2> ReadStar(PartReader& part)
{
    const std::vector<float> star = part.Numbers("star", 3, 3);
    // Tips and notches alternate, hence twice the count: [5, 1, 0.4] gives ten corners 36 degrees
    // apart, the even ones at 1 and the odd ones at 0.4. At least two tips are made, as fewer
    // would enclose no area.
    const int cornerCount = 2 * std::max(2, static_cast<int>(star[0]));
    std::vector<Vec2> corners;
    for (int i = 0; i < cornerCount; ++i)
    {
        const float angle = 2.f * kPi * static_cast<float>(i) / static_cast<float>(cornerCount);
        corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? star[1] : star[2]));
    }
    return corners;
}
} // namespace

std::optional<StretchedShape> ReadShape(PartReader& part)
{
    // The first name found decides. A second shape later in this order is never asked for, so
    // RefuseUnknownMembers rejects it.
    if (part.Find("sphere"))
        return ReadBall(part, "sphere", -90.f);
    if (part.Find("dome"))
        return ReadBall(part, "dome", 0.f);
    if (part.Find("cylinder"))
        return ReadCylinder(part);
    if (part.Find("cone"))
        return ReadCone(part);
    if (part.Find("torus"))
        return ReadTorus(part);
    if (part.Find("disc"))
        return ReadDisc(part);
    if (part.Find("lathe"))
        return StretchedShape{ReadLathe(part, part.Path("lathe", 2))};
    if (part.Find("blob"))
    {
        LatheShape blob = ReadLathe(part, part.Path("blob", 2), true);
        // Sets a blob apart from spheres and tori, which are smooth too: the recipe builder gives
        // only drawn outlines a finer tolerance at the higher levels.
        blob.isDrawn = true;
        return StretchedShape{blob};
    }
    if (part.Find("tube"))
        return StretchedShape{TubeShape{part.Path("tube", 4)}};
    if (part.Find("box"))
        return StretchedShape{BoxShape{part.Vector("box", Vec3(1.f)), part.Number("round")}};
    if (part.Find("extrude"))
        return ReadExtrusion(part, ReadPolygon(part));
    if (part.Find("star"))
        return ReadExtrusion(part, ReadStar(part));
    return std::nullopt;
}

} // namespace Engine
