/*
 * Turns the JSON form of a recipe into a tree of parts. ReadParts and ReadPart call each other for
 * nested groups, and one reader per part serves its shape, copies, colours and detail limits. The
 * copies begin as a single scaling matrix, and each placement member then multiplies the list. The
 * matrices stay relative to the group that holds the part.
 */
#include "engine/mesh/mesh_recipe.h"
#include "engine/mesh/shape_reader.h"

namespace Engine
{

namespace
{
constexpr std::size_t kMostPlaces = 100;

using Transforms = std::vector<Mat4>;

Mat4 Moved(const Vec3& offset)
{
    return glm::translate(Mat4(1.f), offset);
}

Mat4 Turned(const Vec3& degrees)
{
    return glm::mat4_cast(FromEuler(degrees));
}

Mat4 Scaled(const Vec3& factors)
{
    return glm::scale(Mat4(1.f), factors);
}

// Every copy so far, once under each of the steps. No steps leave the copies as they are.
void Repeat(Transforms& copies, const Transforms& steps)
{
    // The step stands on the left, so it acts after all that the copy already holds. Two copies
    // under three steps give six, both copies under the first step coming first; colours are dealt
    // out in that order.
    Transforms repeated;
    for (const Mat4& step : steps)
        for (const Mat4& copy : copies)
            repeated.push_back(step * copy);
    if (!steps.empty())
        copies = std::move(repeated);
}

// Three numbers make one step.
Transforms ReadTriples(PartReader& part, std::string_view name, Mat4 (*makeStep)(const Vec3&))
{
    const std::vector<float> numbers = part.Numbers(name, 3, 3 * kMostPlaces);
    if (numbers.size() % 3 != 0)
        throw JsonError("needs numbers in threes", std::string(name));
    Transforms steps;
    for (std::size_t i = 0; i < numbers.size(); i += 3)
        steps.push_back(makeStep({numbers[i], numbers[i + 1], numbers[i + 2]}));
    return steps;
}

Transforms ReadRow(PartReader& part)
{
    const std::vector<float> row = part.Numbers("row", 4, 4);
    Transforms steps;
    // Counting from 0 leaves the first copy in place: [3, 1, 0, 0] gives offsets of 0, 1 and 2
    // along x.
    for (float i = 0.f; !row.empty() && i < row[0]; ++i)
        steps.push_back(Moved(Vec3(row[1], row[2], row[3]) * i));
    return steps;
}

Transforms ReadAround(PartReader& part)
{
    const std::vector<float> around = part.Numbers("around", 1, 2);
    Transforms steps;
    // A lone 4 turns by 0, 90, 180 and 270 degrees; [3, 20] turns by 0, 20 and 40. The division is
    // reached only with a count above 0.
    for (float i = 0.f; !around.empty() && i < around[0]; ++i)
        steps.push_back(Turned(kUp * i * (around.size() > 1 ? around[1] : 360.f / around[0])));
    return steps;
}

void ApplyMirrors(PartReader& part, Transforms& copies)
{
    const Json* axes = part.Find("mirror");
    for (const char axis : axes ? axes->AsString() : std::string())
    {
        if (axis < 'x' || axis > 'z')
            throw axes->Unexpected("axes, such as \"xz\"");
        Vec3 factors(1.f);
        factors[axis - 'x'] = -1.f;
        // The unmirrored copies are kept, so each axis doubles the list: "xz" makes four of one.
        Repeat(copies, {Mat4(1.f), Scaled(factors)});
    }
}

Transforms ReadCopies(PartReader& part, const Vec3& stretch)
{
    // The order matters: "rot" turns a copy before "at" moves it, so it spins in place, while
    // "swing" turns it afterwards and carries it round the group's origin.
    Transforms copies{Scaled(stretch * part.Vector("scale", Vec3(1.f)))};
    Repeat(copies, ReadTriples(part, "rot", Turned));
    Repeat(copies, ReadTriples(part, "at", Moved));
    Repeat(copies, ReadRow(part));
    Repeat(copies, ReadTriples(part, "swing", Turned));
    Repeat(copies, ReadAround(part));
    ApplyMirrors(part, copies);
    return copies;
}

// What a recipe calls "low", "medium" and "high": the levels up to 17 pixels, up to 40, and larger. The gameplay
// detail lies in the last band, whatever the drawn levels are.
struct DetailBand
{
    std::string_view name;
    MeshDetail first;
    MeshDetail last;
};

constexpr std::array kDetailBands{DetailBand{"low", MeshDetail::Low, MeshDetail::Low},
                                  DetailBand{"medium", MeshDetail::Medium21, MeshDetail::Medium},
                                  DetailBand{"high", MeshDetail::High50, MeshDetail::Gameplay}};

// `from` a band takes its first level, `upTo` its last.
MeshDetail ReadDetail(PartReader& part, std::string_view name, MeshDetail DetailBand::* end, MeshDetail fallback)
{
    const Json* member = part.Find(name);
    if (!member)
        return fallback;
    for (const DetailBand& band : kDetailBands)
        if (member->AsString() == band.name)
            return band.*end;
    throw member->Unexpected("\"low\", \"medium\" or \"high\"");
}

std::vector<MeshPart> ReadParts(const Json& list);

MeshPart ReadPart(const Json& json)
{
    PartReader reader(json);
    MeshPart part;
    const std::optional<StretchedShape> shape = ReadShape(reader);
    // With a shape present, "parts" is never asked for, so a part that has both is refused below.
    if (shape)
        part.shape = shape->shape;
    else if (const Json* children = reader.Find("parts"))
        part.children = ReadParts(*children);
    else
        throw JsonError("names neither a shape nor parts");

    part.copies = ReadCopies(reader, shape ? shape->stretch : Vec3(1.f));
    part.colors = reader.Colors("color");
    part.leastDetail = ReadDetail(reader, "from", &DetailBand::first, MeshDetail::Low);
    part.mostDetail = ReadDetail(reader, "upTo", &DetailBand::last, MeshDetail::Gameplay);
    // Has to follow every read above, since a member not yet asked for counts as unknown.
    reader.RefuseUnknownMembers();
    return part;
}

std::vector<MeshPart> ReadParts(const Json& list)
{
    std::vector<MeshPart> parts;
    for (const Json& element : list.AsArray())
    {
        try
        {
            parts.push_back(ReadPart(element));
        }
        catch (const JsonError& error)
        {
            // Only finished parts are in the list, so its size is the index of the one that
            // failed.
            throw error.Inside(parts.size());
        }
    }
    return parts;
}
} // namespace

MeshRecipe MeshRecipe::Parse(std::string_view json)
{
    return {ReadParts(Json::Parse(json))};
}

void ReadJson(const Json& json, MeshRecipe& recipe, JsonStyle)
{
    recipe.parts = ReadParts(json);
}

} // namespace Engine
