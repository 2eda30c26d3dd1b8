/*
 * Draws canvases and checks the result, either as pixels of a captured picture or as the batches
 * and textures of the draw list. Drawings are written as SVG files into a temporary folder that
 * overrides the assets, then loaded as sprites by name. Probes are given in canvas units and lie
 * just either side of an expected edge.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "platform/assets.h"
#include "support/harness/temporary_folder.h"

#include <fstream>

namespace Engine
{
namespace
{

constexpr Pixel kNothing{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kLit{255, 255, 255, 255};

class CanvasDrawing : public CanvasTest
{
protected:
    CanvasDrawing()
    {
        // The folder has to exist before the first drawing is written, because ofstream does not
        // create directories.
        std::filesystem::create_directory(m_Folder.path() / "art");
        Platform::Assets::SetOverrideFolder(m_Folder.path());
    }

    Sprite LoadDrawing(std::string_view svg, const std::string& name = "drawing")
    {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Load reads it.
        std::ofstream(m_Folder.path() / "art" / (name + ".svg")) << svg;
        return Sprite::Load(name);
    }

    Pixel Seen(const Vec2& point) const
    {
        const Bitmap picture = Renderer::Capture();
        const Vec2Int pixel = PixelOf(point);
        // Screen y grows upwards while the bitmap's rows run from the top, so in a picture 960
        // high y 480 is row 479.
        return picture.At(pixel.x, picture.height() - 1 - pixel.y);
    }

private:
    TemporaryFolder m_Folder;
};

TEST_F(CanvasDrawing, ASlicedImageKeepsItsBordersAndCanBeFilled)
{
    // One viewBox unit is 10 points, so the red patch is 20 by 10 and fills just the top left
    // corner slice. On the 800 by 400 image it must stay that size, ending at x -380 and y 190.
    // Plain stretching would carry it to x -133 and y 100, turning both white probes red.
    const Sprite sprite = LoadDrawing(R"(<svg width="60" height="40" viewBox="0 0 6 4" data-slice="20 10 10 10">
        <rect width="6" height="4" fill="#fff"/><rect width="2" height="1" fill="#f00"/></svg>)");
    Image& image = Make<Image>(root, {}, {800, 400}, sprite);
    EXPECT_EQ(Seen({-385, 195}), kRed);
    EXPECT_EQ(Seen({-340, 195}), kLit);
    EXPECT_EQ(Seen({-385, 160}), kLit);

    // A quarter of 800 is 200, so the fill runs from the left edge at -400 to -200.
    image.SetFillAmount(0.25f);
    EXPECT_EQ(Seen({-205, 0}), kLit);
    EXPECT_EQ(Seen({-195, 0}), kNothing);

    image.fillMethod = Image::Fill::Radial;
    // 0.625 of a turn is 225 degrees clockwise from the top, which ends on the lower left
    // diagonal. The last two probes lie on either side of it.
    image.SetFillAmount(0.625f);
    EXPECT_EQ(Seen({100, 100}), kLit);
    EXPECT_EQ(Seen({-90, -110}), kLit);
    EXPECT_EQ(Seen({-110, -90}), kNothing);
}

TEST_F(CanvasDrawing, GroupsFadeAndMasksCut)
{
    Make<RectMask>(root, {0, 200}, {200, 200}).object().Add<CanvasGroup>().SetAlpha(0.5f);
    // The image overflows the mask, whose top edge is at 200 + 100 = 300. Inside, half of 255 over
    // black gives about 128.
    Make<Image>(root.child(root.childCount() - 1), {}, {600, 600});
    EXPECT_NEAR(Seen({90, 290}).g, 128, 2);
    EXPECT_EQ(Seen({90, 310}), kNothing);
}

TEST_F(CanvasDrawing, AWorldCanvasIsSeenThroughTheMainCameraUnderTheScreenCanvas)
{
    Scene::Create("camera").Add<Camera>().backgroundColor = kBlack;
    SceneObject& sign = Scene::Create("sign");
    sign.Add<Canvas>(Canvas::Mode::WorldSpace).sortingOrder = 5;
    sign.SetPosition({0, 2, 10});
    sign.SetLocalScale(0.01f);
    sign.Add<Image>();

    // Takes the sign's place on the screen back into canvas units, so that Seen can probe it.
    const Vec2 point = root.Require<RectTransform>().ScreenToLocal(Camera::Main()->WorldToScreenPoint(sign.position()));
    EXPECT_EQ(Seen(point), kLit);
    EXPECT_EQ(Seen({}), kNothing);
    // The sign's sorting order of 5 does not lift it above an image on the screen canvas.
    Make<Image>(root, point, {50, 50}).SetColor(Color::Hex(0xFF0000));
    EXPECT_EQ(Seen(point), kRed);
}

TEST_F(CanvasDrawing, TextAndSpritesShareOneBatchAndAPunchRasterisesNothing)
{
    const Sprite sprite = LoadDrawing(R"(<svg width="64" height="64"><circle cx="32" cy="32" r="30"/></svg>)");
    Image& image = Make<Image>(root, {}, {64, 64}, sprite);
    Make<Text>(image.object(), {}, {400, 100}, "Level 12").outlineWidth = 0.1f;
    Make<Image>(root, {}, {10, 10});

    // A single batch has a single texture, so the circle, the outlined letters and the plain image
    // must all share one page.
    ASSERT_EQ(CanvasSystem::Draw().batches().size(), 1u);
    const TexturePtr page = CanvasSystem::Draw().batches()[0].state.texture;
    const size_t patchCount = page->patches().size();
    image.object().SetLocalScale(1.25f);
    CanvasSystem::Draw();
    // An unchanged count of patches shows that the larger scale reused what was already on the
    // page.
    EXPECT_EQ(page->patches().size(), patchCount);
}

TEST_F(CanvasDrawing, ADrawingIsRasterisedNoFinerThanItAsks)
{
    // The svg delimiter is needed because url(#g) is followed by a quote, which would end a plain
    // raw string.
    constexpr const char* kGlow = R"svg(<svg width="64" height="32" {}><defs><radialGradient id="g"><stop offset="0"
        stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
        <ellipse cx="32" cy="16" rx="32" ry="16" fill="url(#g)"/></svg>)svg";
    // The image is 2000 units wide, 1000 pixels on this screen. The second drawing caps its own
    // width at 300 through data-largest, and the 64 by 32 shape makes each texture half as high as
    // wide.
    for (const auto& [attribute, widest] : {std::pair("", 1400), {R"(data-largest="300")", 300}})
    {
        const Sprite sprite = LoadDrawing(fmt::format(kGlow, attribute), fmt::format("glow{}", widest));
        Image& image = Make<Image>(root, {}, {2000, 1000}, sprite);
        ASSERT_EQ(CanvasSystem::Draw().batches().size(), 1u);
        const TexturePtr& texture = CanvasSystem::Draw().batches()[0].state.texture;
        EXPECT_EQ(texture->width(), widest) << attribute;
        EXPECT_EQ(texture->height(), widest / 2) << attribute;
        EXPECT_GT(Seen({}).g, 250) << attribute;
        // The next round counts batches again, so this image must be gone by then.
        image.object().Destroy();
        RunFrames(1);
    }
}

TEST_F(CanvasDrawing, AMissingOrSizelessDrawingFails)
{
    EXPECT_THROW(Sprite::Load("nothing"), Platform::Assets::Error);
    EXPECT_THROW(LoadDrawing("<svg></svg>"), Platform::Assets::Error);
}

} // namespace
} // namespace Engine
