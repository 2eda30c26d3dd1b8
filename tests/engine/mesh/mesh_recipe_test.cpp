#include "engine/mesh/mesh_recipe.h"
#include "engine/mesh/recolor.h"

namespace Engine
{
namespace
{

// Right only for a closed surface whose triangles all face outwards.
float Volume(const MeshData& mesh)
{
    const Vec3 apex(3.f, -2.f, 5.f);
    const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]].position - apex; };
    float volume = 0.f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6.f;
    return volume;
}

TEST(MeshRecipe, ShapesAreClosedAndFaceOutwards)
{
    const std::pair<std::string, float> cases[] = {
        {R"("sphere": [1, 2, 1])", 8.f / 3.f * kPi},
        {R"("cylinder": [1, 2], "top": "#f00")", 2.f * kPi},
        {R"("cylinder": [1, 2], "arc": 90)", kPi / 2.f},
        {R"("cone": [1, 3], "sides": 4)", 2.f},
        {R"("torus": [1, 0.5], "arc": 180)", kPi * kPi / 4.f},
        {R"("tube": [0,0,0,1, 0,0,2,1])", 2.f * kPi},
        {R"("box": 2, "round": 0.3)", 7.55f},
        {R"("extrude": [0,0, 0,2, 1,2, 1,1, 2,1, 2,0], "height": 1)", 3.f},
        {R"("box": 1, "at": [2,0,2], "mirror": "xz")", 4.f},
        {R"("parts": [{"box": 1, "row": [2, 2,0,0]}], "at": [3,0,0], "around": 3)", 6.f},
    };
    for (const auto& [members, volume] : cases)
        EXPECT_NEAR(Volume(MeshRecipe::Parse("[{" + members + "}]").Build(MeshDetail::High)), volume, 0.08f * volume)
            << members;
}

TEST(MeshRecipe, LowDetailIsCheapAndDropsSmallParts)
{
    const MeshRecipe recipe = MeshRecipe::Parse(R"([{"sphere": 5}, {"sphere": 0.3, "at": [0,5,0], "color": "#f00"}])");
    const auto hasRed = [](const MeshData& mesh) { return mesh.vertices.back().color == Color::Hex(0xff0000); };

    const MeshData low = recipe.Build(MeshDetail::Low);
    EXPECT_LE(low.triangleCount(), 50u);
    EXPECT_FALSE(hasRed(low));
    EXPECT_TRUE(hasRed(recipe.Build(MeshDetail::High)));
}

// "low" is up to 17 pixels, "medium" up to 40 and "high" larger, however many levels each of them holds.
TEST(MeshRecipe, FromAndUpToNameBandsOfLevels)
{
    const MeshRecipe recipe = MeshRecipe::Parse(R"([{"box": 1},
        {"sphere": 0.2, "at": [0,2,0], "color": "#f00", "from": "medium", "upTo": "medium"},
        {"sphere": 0.2, "at": [0,2,0], "color": "#00f", "from": "high"}])");
    const auto colorOnTop = [&](MeshDetail detail) { return recipe.Build(detail).vertices.back().color; };
    const Color box = kWhite;
    const Color red = Color::Hex(0xff0000);
    const Color blue = Color::Hex(0x0000ff);
    const std::pair<MeshDetail, Color> cases[] = {
        {MeshDetail::Low, box},     {MeshDetail::Medium21, red}, {MeshDetail::Medium, red},
        {MeshDetail::High50, blue}, {MeshDetail::High, blue},
    };
    for (const auto& [detail, color] : cases)
        EXPECT_EQ(colorOnTop(detail), color) << static_cast<int>(detail);

    // The detail that play measures by takes every part of the "high" band, and nothing kept to a coarser one.
    const MeshData gameplay = recipe.Build(MeshDetail::Gameplay);
    EXPECT_EQ(gameplay.vertices.back().color, blue);
    EXPECT_EQ(std::ranges::count(gameplay.vertices, red, &MeshVertex::color), 0);
}

// Their shading shows them, so on copies larger than 40 pixels the outline of a blob keeps within 0.006 of the model's
// width of the true curve, however coarse the level: a cupcake keeps its rings of frosting.
TEST(MeshRecipe, ABlobKeepsTheBumpsOfItsOutlineAboveFortyPixels)
{
    const MeshRecipe blob =
        MeshRecipe::Parse(R"([{"blob": [4,4, 5,5, 3.7,6.2, 3.7,7.1, 2.2,8.1, 2,8.9, 0,9.6], "color": "#fff"}])");
    // The outline, as (height, radius): every ring of vertices lies on it, whatever its count of sides.
    const auto outline = [&](MeshDetail detail) {
        std::vector<Vec2> points;
        for (const MeshVertex& vertex : blob.Build(detail).vertices)
            points.emplace_back(vertex.position.y,
                                std::round(glm::length(Vec2(vertex.position.x, vertex.position.z)) * 1e4f) / 1e4f);
        std::ranges::sort(points, [](const Vec2& a, const Vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        points.erase(std::ranges::unique(points).begin(), points.end());
        return points;
    };
    const auto distanceTo = [](const std::vector<Vec2>& line, const Vec2& point) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
        {
            const Vec2 piece = line[i + 1] - line[i];
            const float t = std::clamp(glm::dot(point - line[i], piece) / glm::dot(piece, piece), 0.f, 1.f);
            nearest = std::min(nearest, glm::distance(point, line[i] + t * piece));
        }
        return nearest;
    };
    const std::vector<Vec2> truth = outline(MeshDetail::High);
    constexpr float kWidth = 10.f;
    for (const MeshDetail detail : {MeshDetail::High50, MeshDetail::High64})
        for (const Vec2& point : truth)
            ASSERT_LT(distanceTo(outline(detail), point), 0.006f * kWidth) << static_cast<int>(detail);
}

TEST(MeshRecipe, AMistakeNamesThePartAndTheMember)
{
    EXPECT_THAT([] { MeshRecipe::Parse(R"([{"box": 1}, {"box": 1, "colour": "#fff"}])"); },
                testing::ThrowsMessage<JsonError>(testing::ContainsRegex("1.*colour")));
    EXPECT_THROW(MeshRecipe::Parse(R"([{"lathe": [0,0, 1]}])"), JsonError);
}

TEST(Recolor, ChangesOneFamilyOfColoursOnly)
{
    const Recolor redToBlue{Color::Hex(0xff0000), Color::Hex(0x0000ff)};
    const Color darkBlue = redToBlue.Apply(Color::Hex(0x800000));
    EXPECT_NEAR(darkBlue.r, 0.f, 0.01f);
    EXPECT_NEAR(darkBlue.b, 0.5f, 0.01f);
    EXPECT_EQ(redToBlue.Apply(Color::Hex(0x00ff00)), Color::Hex(0x00ff00));
    EXPECT_EQ(redToBlue.Apply(kWhite), kWhite);
}

} // namespace
} // namespace Engine
