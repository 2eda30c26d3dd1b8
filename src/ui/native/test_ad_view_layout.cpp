/*
 * Draws made-up products as a banner strip or a full-screen poster. The ad's serial picks the
 * product, so the same impression gets the same art, name and colours. TestAdView calls the two
 * layouts when a serial changes, and the full-screen one also fills in the close button and
 * countdown that it uses afterwards.
 */
#include "engine/tween/tween.h"
#include "ui/kit/kit.h"
#include "ui/native/system_canvas.h"
#include "ui/native/test_ad_view.h"

namespace Vexlo
{
namespace
{

// A product that does not exist.
struct Creative
{
    const char* art;
    const char* name;
    const char* slogan;
    // Fills the full-screen sheet, and colours the product's name on the banner.
    Color ground;
    // Tints the glow on the poster and the tile behind the banner's icon.
    Color light;
};

constexpr std::array kCreatives{
    Creative{"ads/soda", "Fizzlepuff", "The soda that tickles back", Color::Hex(0xD62F86), Color::Hex(0xFFB36B)},
    Creative{"ads/rocket", "Moon Noodles", "Delivered hot, from orbit", Color::Hex(0x32249A), Color::Hex(0xA46BFF)},
    Creative{"ads/balloon", "Dawdle Air", "The slowest way to get there", Color::Hex(0x1279D9), Color::Hex(0x9BF2FF)},
};

const Creative& CreativeOf(int serial)
{
    // The remainder wraps round the table: with three entries, serial 3 gives the first and serial
    // 4 the second.
    return kCreatives[serial % kCreatives.size()];
}

Kit::Widget<Image> TestAdMark(SceneObject& parent)
{
    auto mark = Kit::Plate(parent, "testAdMark", "card_gold", {220, 84});
    Kit::Label(mark, "txtTestAd", "TEST AD", Kit::kFigure.Sized(36)).Fill(16, 0, 16, 8);
    return mark;
}

void BuildPoster(SceneObject& sheet, const Creative& creative)
{
    Kit::Plate(sheet, "glow", "glow", {1900, 2100}).At(0, 170).Tint(creative.light);
    Kit::Rays(sheet, 1500, kWhite.WithAlpha(0.4f)).At(0, 170);
    auto product = Kit::Icon(sheet, creative.art, 860).At(0, 160);
    // Floats the product between its starting height of 160 and 200, taking 1.2 seconds each way,
    // without end.
    Tween::AnchoredMoveY(product.rect(), 200.f, 1.2f).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo);
    Kit::Twinkles(sheet, {900, 800}).At(0, 170);
    Kit::Label(sheet, "txtProduct", creative.name, Kit::kTitle.Sized(132)).Size(960, 170).At(0, -390);
    Kit::Label(sheet, "txtSlogan", creative.slogan, Kit::kHeading.In(Kit::kYellow)).Size(960, 80).At(0, -520);
    Kit::Label(sheet, "txtNotice", "A stand-in for a real ad. Nothing here is for sale.",
               Kit::kFigure.Sized(34).In(kWhite.WithAlpha(0.8f)))
        .Size(960, 50)
        .Bottom(0, 80);
}

} // namespace

SceneObject& TestAdView::LayOutBanner(const Model::Banner& banner)
{
    const Creative& creative = CreativeOf(banner.serial);
    const float edge = banner.position == Platform::BannerPosition::TopCenter ? 1.f : 0.f;
    // Pivot and anchor share the same edge, so the strip stays against the top or bottom of the
    // screen when UpdateBanner scales it. With a centred pivot, half of it would lie outside.
    auto strip = Kit::Box(object(), "BannerAd", kBannerSize).Pivot(0.5f, edge).Pin({0.5f, edge}, {});
    strip.With<Image>().Tint(Color::Hex(banner.backgroundRgb));

    auto tile = Kit::Plate(strip, "tile", "rounded", {150, 115}).Left(90).Tint(creative.light);
    Kit::Icon(tile, creative.art, 112);
    Kit::Label(strip, "txtProduct", creative.name, Kit::kFigure.In(creative.ground)).AlignLeft().Left(490, 24);
    Kit::Label(strip, "txtSlogan", creative.slogan, Kit::kFigure.Sized(34)).AlignLeft().Left(490, -28);
    // The mark is 220 wide, so a centre 135 from the right leaves a gap of 25.
    TestAdMark(strip).Right(135);
    return strip;
}

SceneObject& TestAdView::LayOutFullScreenAd(const Model::FullScreenAd& ad)
{
    const bool isRewarded = ad.format == Platform::AdFormat::Rewarded;
    const Creative& creative = CreativeOf(ad.serial);
    auto sheet = Kit::Shade(object(), isRewarded ? "RewardedAd" : "InterstitialAd", creative.ground);
    BuildPoster(sheet, creative);
    TestAdMark(sheet).TopLeft(150, 100);
    // Replaced with each sheet, as the old button goes with the old one; UpdateFullScreenAd
    // attaches the handler right after this layout.
    m_BtnCloseAd = Kit::CloseButton(sheet, "btnCloseAd").TopRight(100, 100);
    if (isRewarded)
    {
        auto countdown = Kit::Box(sheet, "countdown", {820, 92}).Bottom(0, 230);
        m_CountdownBar = Kit::Bar(countdown, "countdownBar", {820, 92});
        // The gift below reaches 85 units in from the right, so a margin of 90 keeps the text
        // clear of it.
        m_TxtCountdown = Kit::Label(countdown, "txtCountdown", "", Kit::kNumber.Sized(44)).Fill(90, 0, 90, 0);
        Kit::Icon(countdown, "gift", 150).Right(10, 10);
    }
    return sheet;
}

TestAdView& BuildTestAdView()
{
    // The view must sit on the canvas object itself, because UpdateBanner reads the scale factor
    // from the canvas there.
    return BuildSystemCanvas("TestAdView", SystemLayer::Ads).Add<TestAdView>();
}

} // namespace Vexlo
