#include "engine/render/renderer.h"

#include "engine/engine_test.h"
#include "engine/input/screen.h"
#include "engine/mesh/mesh_recipe.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/camera.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/ground_opening.h"
#include "engine/render/mesh_icon.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_frame.h"
#include "engine/window/window.h"

#include <atomic>
#include <ranges>
#include <set>

namespace Engine
{
namespace
{

constexpr Color kRed{1.f, 0.f, 0.f};
constexpr Color kGreen{0.f, 1.f, 0.f};
constexpr Color kBlue{0.f, 0.f, 1.f};

MeshData Cube(const Color& color = kWhite, float rounding = 0.f)
{
    return BuildShape(BoxShape{.rounding = rounding}, color, 0.01f);
}

// Shows a list that the test fills.
struct Picture : Drawable
{
    DrawList2D list;
    int order = 0;

    void Draw(RenderFrame& frame) override { frame.AddOverlay(list, order); }
};

// The camera looks straight down at the origin from 20 units, with z up the screen.
class RendererTest : public EngineTest
{
protected:
    RendererTest()
    {
        Screen::SetSize({120, 160});
        camera.object().SetPositionAndRotation({0.f, 20.f, 0.f}, FromEuler({90.f, 0.f, 0.f}));
    }

    // `top` is the middle of the upper face.
    MeshRenderer& AddBlock(const Vec3& top, const Vec3& size, Material material)
    {
        SceneObject& block = Scene::Create("block");
        block.SetPosition(top - kUp * size.y);
        block.SetLocalScale(size);
        auto& renderer = block.Add<MeshRenderer>();
        renderer.SetMesh(cube);
        renderer.SetMaterial(Material::Create(std::move(material)));
        renderer.castsShadow = false;
        return renderer;
    }

    static Material Flat(const Color& color, DrawStage stage)
    {
        return {.shading = Shading::Unlit, .stage = stage, .color = color};
    }

    Pixel PixelOver(const Bitmap& shot, const Vec3& point) const
    {
        const Vec2Int pixel = camera.WorldToScreenPoint(point);
        return shot.At(pixel.x, shot.height() - 1 - pixel.y);
    }

    Camera& camera = Scene::Create("camera").Add<Camera>();
    MeshPtr cube = Mesh::Create(Cube());
};

TEST_F(RendererTest, WhatIsBelowTheFloorShowsThroughTheOpeningOnlyAndTheWaterIsNotCut)
{
    AddBlock({0.f, 0.f, 0.f}, {6.f, 0.1f, 20.f}, Flat(kGreen, DrawStage::Floor));
    AddBlock({0.f, -1.f, 0.f}, {50.f, 0.1f, 50.f}, Flat(kBlue, DrawStage::Water));
    AddBlock({0.f, -6.f, 0.f}, {50.f, 0.1f, 50.f}, Flat(kBlack, DrawStage::InsideOpening));
    AddBlock({0.f, -3.f, 0.f}, {20.f, 0.1f, 1.f}, Flat(kRed, DrawStage::Things));
    SceneObject& hole = Scene::Create("hole");
    hole.SetPosition({2.f, 0.f, 0.f});
    hole.SetLocalScale(5.f);
    hole.Add<GroundOpening>();

    const Bitmap shot = Renderer::Capture();
    EXPECT_EQ(PixelOver(shot, {1.f, 0.f, 0.f}), Pixel::From(kRed));
    EXPECT_EQ(PixelOver(shot, {2.f, 0.f, 1.5f}), Pixel::From(kBlack));
    EXPECT_EQ(PixelOver(shot, {-1.5f, 0.f, 0.f}), Pixel::From(kGreen));
    EXPECT_EQ(PixelOver(shot, {3.8f, 0.f, 0.f}), Pixel::From(kBlue));
}

TEST_F(RendererTest, ShadowsDarkenTheFloorAndDoNotAddUp)
{
    AddBlock(Vec3{0.f}, {20.f, 0.1f, 20.f}, {.shading = Shading::Floor, .stage = DrawStage::Floor, .accent = kBlue});
    const auto addThing = [&] { AddBlock({0.f, 2.f, 0.f}, Vec3{2.f}, {}).castsShadow = true; };
    const Vec3 beside{1.35f, 0.f, 0.f};

    addThing();
    const Bitmap one = Renderer::Capture();
    EXPECT_LT(PixelOver(one, beside).r, 220);
    EXPECT_EQ(PixelOver(one, {-3.f, 0.f, 0.f}), Pixel::From(kWhite));
    addThing();
    EXPECT_EQ(PixelOver(Renderer::Capture(), beside), PixelOver(one, beside));
}

TEST_F(RendererTest, ShallowsLightenTheWaterAndDoNotAddUp)
{
    AddBlock({0.f, -1.f, 0.f}, {50.f, 0.1f, 50.f}, Flat(kBlue, DrawStage::Water));
    // Half way out from the shore, where there is no foam.
    const Material shallows{.shading = Shading::Surf,
                            .blend = Blend::Lighter,
                            .stage = DrawStage::Water,
                            .transparent = true,
                            .color = kBlue.WithAlpha(0.5f),
                            .accent = kWhite};
    const Vec3 within{0.f, 0.f, 0.f};

    AddBlock({0.f, -0.9f, 0.f}, {4.f, 0.1f, 4.f}, shallows);
    const Bitmap one = Renderer::Capture();
    EXPECT_NEAR(PixelOver(one, within).r, 64, 3);
    EXPECT_EQ(PixelOver(one, {6.f, 0.f, 0.f}), Pixel::From(kBlue));
    AddBlock({0.f, -0.9f, 0.f}, {4.f, 0.1f, 4.f}, shallows);
    EXPECT_EQ(PixelOver(Renderer::Capture(), within), PixelOver(one, within));

    // Where what lies below is the lighter, it stays.
    AddBlock({0.f, -0.95f, 0.f}, {1.f, 0.1f, 1.f}, Flat(kWhite, DrawStage::Water));
    EXPECT_EQ(PixelOver(Renderer::Capture(), within), Pixel::From(kWhite));
}

TEST_F(RendererTest, CopiesShareADrawCallAndWhatIsUnseenOrSmallCostsLess)
{
    const MeshPtr mesh = Mesh::Create({Cube(), Cube(kWhite, 0.2f)});
    const auto place = [&](const Vec3& position, float scale) -> SceneObject& {
        SceneObject& thing = Scene::Create("thing");
        thing.SetPosition(position);
        thing.SetLocalScale(scale);
        thing.Add<MeshRenderer>().SetMesh(mesh);
        thing.Require<MeshRenderer>().castsShadow = false;
        return thing;
    };
    SceneObject& first = place({0.f, 0.f, 0.f}, 0.5f);
    place({1.f, 0.f, 0.f}, 0.5f);
    place({2.f, 0.f, 0.f}, 0.5f);
    place({40.f, 0.f, 0.f}, 0.5f);
    place({0.f, 0.f, 3.f}, 3.f);
    first.SetActive(false);

    const FrameStats stats = Renderer::DrawFrame();
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 2 * Cube().triangleCount() + Cube(kWhite, 0.2f).triangleCount());
}

// A ball at every level of detail that items have.
MeshPtr BallAtEveryDetail()
{
    const MeshRecipe ball = MeshRecipe::Parse(R"([{"sphere": 0.5}])");
    std::vector<MeshData> levels;
    for (const MeshDetail detail : kMeshDetails)
        levels.push_back(ball.Build(detail));
    return Mesh::Create(std::move(levels));
}

void PlaceBall(const MeshPtr& ball, const Vec3& position, float scale)
{
    SceneObject& thing = Scene::Create("ball");
    thing.SetPosition(position);
    thing.SetLocalScale(scale);
    thing.Add<MeshRenderer>().SetMesh(ball);
    thing.Require<MeshRenderer>().castsShadow = false;
}

// Each copy takes the level that its own size on screen asks for, however many triangles the frame has: only copies
// smaller than 20 pixels are drawn coarser for it.
TEST_F(RendererTest, ACrowdCoarsensOnlyItsCopiesBelowTwentyPixels)
{
    Screen::SetSize({540, 960});
    const MeshPtr ball = BallAtEveryDetail();
    // About 75, 30 and 18 pixels across.
    constexpr Vec3 kLarge{0.f, 0.f, 3.f};
    constexpr Vec3 kMiddle{0.f, 0.f, -3.f};
    constexpr Vec3 kSmall{3.f, 0.f, 0.f};
    PlaceBall(ball, kMiddle, 0.45f);
    const int middle = Renderer::DrawFrame().triangles;
    PlaceBall(ball, kLarge, 1.1f);
    const int largeAndMiddle = Renderer::DrawFrame().triangles;
    ASSERT_GT(largeAndMiddle, 2 * middle);

    constexpr int kCrowd = 3000;
    ASSERT_GT(kCrowd * middle, 100'000);
    for (int i = 1; i < kCrowd; ++i)
        PlaceBall(ball, kMiddle, 0.45f);
    EXPECT_EQ(Renderer::DrawFrame().triangles, largeAndMiddle + (kCrowd - 1) * middle);

    PlaceBall(ball, kSmall, 0.28f);
    RenderFrame frame;
    frame.Collect();
    EXPECT_NEAR(frame.coarsenedPixels(), 18.5f, 0.5f); // the small ball's, and no other
}

// Levels made when wanted are each made once to be counted, and then again only when drawn; a level that saves no
// triangles is neither counted twice nor drawn.
TEST_F(RendererTest, AMeshMakesAgainOnlyTheLevelsThatItDraws)
{
    Screen::SetSize({540, 960});
    const MeshRecipe recipe = MeshRecipe::Parse(R"([{"sphere": 0.5}])");
    std::vector<int> made(kMeshDetails.size());
    std::vector<Mesh::LevelMaker> makers;
    const auto add = [&](MeshDetail detail) {
        makers.emplace_back([&, detail, i = makers.size()] {
            ++made[i];
            return recipe.Build(detail);
        });
    };
    std::set<size_t> triangleCounts;
    for (const MeshDetail detail : kMeshDetails | std::views::take(kMeshDetails.size() - 1))
    {
        add(detail);
        triangleCounts.insert(recipe.Build(detail).triangleCount());
    }
    add(MeshDetail::High160); // as fine as the finest
    const MeshPtr ball = Mesh::Create(makers);
    EXPECT_EQ(ball->levelCount(), triangleCounts.size());
    EXPECT_THAT(made, testing::Each(1));

    PlaceBall(ball, {0.f, 0.f, 3.f}, 1.1f); // about 75 pixels across
    const int drawn = Renderer::DrawFrame().triangles;
    Renderer::DrawFrame();
    EXPECT_EQ(std::ranges::count(made, 2), 1);
    EXPECT_EQ(std::ranges::count(made, 1), std::ssize(made) - 1);
    EXPECT_EQ(drawn, static_cast<int>(ball->TriangleCount(ball->LevelFor(75.f))));
    EXPECT_LT(glm::length(ball->bounds().size() - Vec3(1.f)), 0.01f);
}

// The frame keeps its batches for their memory, but not the meshes that nothing shows any more: a kind's levels of
// detail go with its last item, not a minute later. A mesh shown again is drawn as before.
TEST_F(RendererTest, AFrameLetsGoOfAMeshThatNothingShows)
{
    MeshPtr ball = BallAtEveryDetail();
    const std::weak_ptr<const Mesh> drawn = ball;
    PlaceBall(ball, {0.f, 0.f, 3.f}, 1.1f);
    MeshRenderer& shown = *Scene::FindAll<MeshRenderer>().front();
    const int triangles = Renderer::DrawFrame().triangles;
    ASSERT_GT(triangles, 0);

    shown.SetMesh(cube);
    Renderer::DrawFrame();
    shown.SetMesh(std::exchange(ball, nullptr));
    Renderer::DrawFrame();
    shown.SetMesh(cube);
    Renderer::DrawFrame();
    Renderer::DrawFrame();
    EXPECT_TRUE(drawn.expired());

    shown.SetMesh(BallAtEveryDetail());
    EXPECT_EQ(Renderer::DrawFrame().triangles, triangles);
}

// Sizes on screen are counted in the picture's own pixels, so a larger picture draws the same view in finer levels.
TEST_F(RendererTest, ALevelOfDetailFollowsThePicturesHeight)
{
    PlaceBall(BallAtEveryDetail(), {0.f, 0.f, 0.f}, 1.f);
    std::vector<int> triangles;
    for (const Vec2Int& size : {Vec2Int{270, 480}, Vec2Int{540, 960}, Vec2Int{1080, 1920}})
    {
        Screen::SetSize(size);
        triangles.push_back(Renderer::DrawFrame().triangles);
    }
    EXPECT_LT(triangles[0], triangles[1]);
    EXPECT_LT(triangles[1], triangles[2]);
}

// Each copy carries the turn of its normals, worked out from its placing: lit, a stretched and turned copy must look as
// the same shape built where it stands.
TEST_F(RendererTest, AStretchedCopyIsLitAsTheSameShapeBuiltInPlace)
{
    // A flat slope, dark enough that its light does not saturate, held high enough that no part of it is darkened as
    // the foot of a thing.
    MeshData slope;
    const Vec3 normal = glm::normalize(Vec3{0.f, 1.f, -1.f});
    const Color grey{0.3f, 0.3f, 0.3f};
    const auto corner = [&](float x, float yz) { return slope.AddVertex({x, yz, yz}, normal, grey); };
    slope.AddQuad(corner(-1.f, -1.f), corner(1.f, -1.f), corner(1.f, 1.f), corner(-1.f, 1.f));
    const Quat turn = AngleAxis(30.f, kUp);
    const Vec3 stretched{-3.5f, 3.f, 0.f};
    const Vec3 builtInPlace{3.5f, 3.f, 0.f};

    SceneObject& copy = Scene::Create("copy");
    copy.SetPositionAndRotation(stretched, turn);
    copy.SetLocalScale({1.f, 1.f, 3.f});
    copy.Add<MeshRenderer>().SetMesh(Mesh::Create(slope));
    MeshData placed;
    placed.Append(slope, Compose(builtInPlace, turn, {1.f, 1.f, 3.f}));
    Scene::Create("placed").Add<MeshRenderer>().SetMesh(Mesh::Create(placed));
    for (MeshRenderer* renderer : Scene::FindAll<MeshRenderer>())
        renderer->castsShadow = false;

    const Bitmap shot = Renderer::Capture();
    const Pixel lit = PixelOver(shot, stretched);
    const Pixel expected = PixelOver(shot, builtInPlace);
    EXPECT_NEAR(lit.r, expected.r, 1);
    EXPECT_NEAR(lit.g, expected.g, 1);
    EXPECT_NEAR(lit.b, expected.b, 1);
    copy.SetLocalScale(Vec3{1.f});
    EXPECT_NE(PixelOver(Renderer::Capture(), stretched), lit) << "the stretch must show in the light";
}

// Either way of smoothing the world, the overlays painted over it keep their edges sharp.
TEST_F(RendererTest, TheWorldsEdgesAreSmoothedAndTheOverlaysAreNot)
{
    AddBlock({0.f, 0.f, -3.f}, {3.f, 0.1f, 3.f}, Flat(kWhite, DrawStage::Things))
        .object()
        .SetLocalRotation(AngleAxis(20.f, kUp));
    auto& picture = Scene::Create("picture").Add<Picture>();
    picture.list.AddPicture({60.f, 125.f}, {20.f, 6.f}, {-6.f, 20.f}, Pixel::From(kWhite));
    // Greys, away from the edges of the screen, in rows from the top.
    const auto countGreys = [](const Bitmap& shot, int fromRow, int toRow) {
        int greys = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 2; x < shot.width() - 2; ++x)
                greys += shot.At(x, y).r != 0 && shot.At(x, y).r != 255;
        return greys;
    };

    Window::Current();
    for (const Rasteriser rasteriser : {Rasteriser::Gpu, Rasteriser::Software})
    {
        FramePainter painter(rasteriser);
        painter.Paint();
        const Bitmap shot = painter.ReadPixels();
        ASSERT_EQ(shot.At(60, 35), Pixel::From(kWhite));
        ASSERT_EQ(PixelOver(shot, {0.f, 0.f, -3.f}), Pixel::From(kWhite));
        EXPECT_EQ(countGreys(shot, 2, 75), 0) << static_cast<int>(rasteriser);
        EXPECT_GT(countGreys(shot, 85, 158), 20) << static_cast<int>(rasteriser);
    }
}

// A long shallow edge of white on black is a stair of long steps. Smoothed, each pixel along it is about as bright as
// the share of it that the shape covers. An edge that runs along the rows and one that runs along the columns are
// smoothed from different neighbours.
TEST_F(RendererTest, TheWorldsEdgesAreAsBrightAsTheShareOfEachPixelThatTheyCover)
{
    SceneObject& block = AddBlock({}, {30.f, 0.1f, 30.f}, Flat(kWhite, DrawStage::Things)).object();
    Window::Current();
    // Each edge runs through the middle of the screen, 4 degrees off the rows or off the columns.
    for (const float turn : {4.f, 94.f})
    {
        const Quat slant = AngleAxis(turn, kUp);
        block.SetPositionAndRotation(slant * Vec3{0.f, -0.1f, -15.f}, slant);
        const Vec3 from = camera.WorldToScreenPoint(slant * Vec3{-10.f, 0.f, 0.f});
        const Vec3 to = camera.WorldToScreenPoint(slant * Vec3{10.f, 0.f, 0.f});
        const Vec3 inside = camera.WorldToScreenPoint(slant * Vec3{0.f, 0.f, -15.f});
        // Which side of the edge a point of the screen lies on.
        const auto side = [&](float x, float y) {
            return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x) > 0.f;
        };
        // The share of the pixel that the block covers, in pixels from the bottom left.
        const auto coverage = [&](int x, int y) {
            constexpr int kSteps = 16;
            int covered = 0;
            for (int i = 0; i < kSteps; ++i)
                for (int j = 0; j < kSteps; ++j)
                    covered += side(x + (i + 0.5f) / kSteps, y + (j + 0.5f) / kSteps) == side(inside.x, inside.y);
            return static_cast<float>(covered) / (kSteps * kSteps);
        };

        for (const Rasteriser rasteriser : {Rasteriser::Gpu, Rasteriser::Software})
        {
            FramePainter painter(rasteriser);
            painter.Paint();
            const Bitmap shot = painter.ReadPixels();
            float error = 0.f;
            float worst = 0.f;
            int crossed = 0;
            for (int x = 4; x < shot.width() - 4; ++x)
                for (int y = 4; y < shot.height() - 4; ++y)
                    if (const float share = coverage(x, y); share > 0.f && share < 1.f)
                    {
                        const float off = std::abs(shot.At(x, shot.height() - 1 - y).r / 255.f - share);
                        error += off;
                        worst = std::max(worst, off);
                        ++crossed;
                    }
            ASSERT_GT(crossed, 100) << turn;
            EXPECT_LT(error / crossed, 0.08f) << turn << " " << static_cast<int>(rasteriser);
            EXPECT_LT(worst, 0.35f) << turn << " " << static_cast<int>(rasteriser);
        }
    }
}

TEST_F(RendererTest, OverlaysAreOrderedScissoredUprightAndFollowTheirTexture)
{
    Bitmap halves(1, 2, Pixel::From(kRed));
    halves.At(0, 1) = Pixel::From(kBlue);
    const TexturePtr texture = Texture::Create(halves, Mipmaps::Off);
    const auto fillScreen = [](Picture& picture, const Color& color) {
        picture.list.AddPicture({60.f, 80.f}, {60.f, 0.f}, {0.f, 80.f}, Pixel::From(color));
    };
    auto& front = Scene::Create("front").Add<Picture>();
    front.order = 1;
    front.list.SetTexture(texture);
    front.list.SetScissor(Rect{{0.f, 0.f}, {60.f, 160.f}});
    fillScreen(front, kWhite);
    fillScreen(Scene::Create("back").Add<Picture>(), kGreen);

    const Bitmap shot = Renderer::Capture();
    EXPECT_EQ(shot.At(30, 5), Pixel::From(kRed));
    EXPECT_EQ(shot.At(30, 155), Pixel::From(kBlue));
    EXPECT_EQ(shot.At(90, 5), Pixel::From(kGreen));

    texture->Write({.size = {1, 1}, .paint = [] { return Bitmap(1, 1, Pixel::From(kWhite)); }});
    EXPECT_EQ(Renderer::Capture().At(30, 5), Pixel::From(kWhite));
}

// They are painted together, on several threads; one that fails must not cost the others their pictures.
TEST_F(RendererTest, APainterThatFailsLeavesOnlyItsOwnPictureBlankAndIsNotTriedAgain)
{
    const auto red = [] { return Bitmap(4, 4, Pixel::From(kRed)); };
    std::atomic<int> paintings = 0; // The painters may run at once, on threads of their own.
    const std::vector<Texture::Painter> painters = {
        red,
        [&]() -> Bitmap {
            ++paintings;
            throw std::runtime_error("no picture");
        },
        [&]() -> Bitmap {
            ++paintings;
            throw 7;
        },
        [&] {
            ++paintings;
            return Bitmap(2, 4, Pixel::From(kGreen));
        },
    };
    // Side by side in a row, each a quarter of the screen wide.
    auto& row = Scene::Create("row").Add<Picture>();
    for (size_t i = 0; i < painters.size(); ++i)
    {
        row.list.SetTexture(Texture::Deferred(4, 4, painters[i], i % 2 ? Mipmaps::On : Mipmaps::Off));
        row.list.AddPicture({15.f + 30.f * i, 80.f}, {15.f, 0.f}, {0.f, 80.f}, Pixel::From(kWhite));
    }

    for (int frame = 0; frame < 2; ++frame)
    {
        const Bitmap shot = Renderer::Capture();
        EXPECT_EQ(shot.At(15, 80), Pixel::From(kRed));
        for (const int x : {45, 75, 105})
            EXPECT_EQ(shot.At(x, 80), Pixel::From(kBlack)) << x;
    }
    EXPECT_EQ(paintings, 3);
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre("no picture", testing::HasSubstr("could not be painted"),
                                                       testing::HasSubstr("2x4 pixels")));
}

TEST(MeshIconTest, ShowsTheLitOutsideOfTheModelWholeOnAClearGround)
{
    MeshData model = Cube(kRed);
    model.Append(Cube(kBlue), Compose({0.f, 0.25f, 0.f}, kNoRotation, Vec3{0.5f}));
    const Bitmap icon = RenderIcon(model, {.size = 64});

    const Pixel top = icon.At(32, 16);
    const Pixel side = icon.At(32, 44);
    EXPECT_EQ(side.a, 255);
    EXPECT_LT(side.b, 60);
    EXPECT_GT(top.r, side.r);
    for (int i = 0; i < 64; ++i)
        EXPECT_LT(std::max({icon.At(i, 0).a, icon.At(i, 63).a, icon.At(0, i).a, icon.At(63, i).a}), 128);
}

} // namespace
} // namespace Engine
