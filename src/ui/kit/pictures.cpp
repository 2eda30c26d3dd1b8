/*
 * Builds the kit's pictures and the small pieces made of a picture and a label. Names become
 * sprites through SpriteIn or TonedSprite, and Picture or Capsule puts them on a new Box. Pieces
 * with an inner part return a pair: the outer object, which the caller places, and the inner
 * component, which the caller writes or fills.
 */
#include "engine/canvas/canvas_particles.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "ui/kit/kit.h"
#include "ui/widgets/auto_rotate.h"

#include <fmt/format.h>

namespace Vexlo::Kit
{

namespace
{

// Negative is clockwise; a full turn takes about 26 seconds.
constexpr float kRaysSpeed = -14.f; // degrees a second

Sprite SpriteIn(std::string_view usualFolder, std::string_view art)
{
    if (art.empty())
        return {};
    const bool hasFolder = art.find('/') != art.npos;
    // With the usual folder "icons", "coin" loads "icons/coin", while "hud/frost" is loaded as it
    // stands.
    return hasFolder ? Sprite::Load(art) : Sprite::Load(fmt::format("{}/{}", usualFolder, art));
}

Widget<Image> Picture(SceneObject& parent, std::string name, Sprite sprite, Vec2 size)
{
    auto picture = Box(parent, std::move(name), size).With<Image>(std::move(sprite));
    // Off by default so that a picture on a button does not take its taps. Callers that must stop
    // the finger turn it on again.
    picture->raycastTarget = false;
    return picture;
}

// Its ends stay round at any height.
Widget<Image> Capsule(SceneObject& parent, std::string name, const Sprite& sprite, Vec2 size)
{
    auto capsule = Picture(parent, std::move(name), sprite, size);
    // Corners are scaled by the height alone, so a longer capsule only gets a longer middle.
    capsule->sliceScale = size.y / sprite.size().y;
    return capsule;
}

} // namespace

Sprite IconSprite(std::string_view art)
{
    return SpriteIn("icons", art);
}

Sprite TonedSprite(std::string_view piece, Tone tone)
{
    // The tone's value is the index, so the names have to keep the order of the enum. A tone
    // without a name here makes at() throw. Index 0 with the piece "button" gives
    // "kit/button_green".
    constexpr std::array kNames{"green", "blue", "red", "gold", "purple", "grey"};
    return Sprite::Load(fmt::format("kit/{}_{}", piece, kNames.at(static_cast<size_t>(tone))));
}

Widget<Image> Icon(SceneObject& parent, std::string_view art, float size)
{
    auto icon = Picture(parent, "icon", IconSprite(art), Vec2(size));
    // The box is square; art that is not keeps its shape inside it.
    icon->preserveAspect = true;
    return icon;
}

Widget<Image> Plate(SceneObject& parent, std::string name, std::string_view art, Vec2 size)
{
    const Sprite sprite = SpriteIn("kit", art);
    // Matches by prefix, so "pill_dark" becomes a capsule too. A name with a folder in front does
    // not match and is stretched as an ordinary picture.
    return art.starts_with("pill") ? Capsule(parent, std::move(name), sprite, size)
                                   : Picture(parent, std::move(name), sprite, size);
}

Widget<Text> Counter(SceneObject& parent, std::string name, std::string_view icon, Vec2 size)
{
    auto pill = Plate(parent, name + "Pill", "pill", size);
    // At the default height of 84 the icon is about 113, so it stands out above and below the
    // pill. The label starts about 76 from the left to clear it.
    Icon(pill, icon, size.y * 1.35f).Left(size.y * 0.2f);
    auto label = Label(pill, std::move(name), "0", kFigure.Sized(size.y * 0.56f));
    return {pill, *label.Fill(size.y * 0.9f, 4.f, size.y * 0.35f, 0.f)};
}

Widget<Text> Ribbon(SceneObject& parent, std::string_view title, float width, Tone tone)
{
    const Sprite sprite = TonedSprite("ribbon", tone);
    // Only the width is the caller's; the height is the sprite's own.
    auto ribbon = Picture(parent, "ribbon", sprite, {width, sprite.size().y});
    // With 10 free above and 56 below, the title sits 23 over the middle of the picture.
    return {ribbon, *Label(ribbon, "txtTitle", title, kTitle.Sized(72.f)).Fill(105.f, 10.f, 105.f, 56.f)};
}

Widget<Image> Bar(SceneObject& parent, std::string name, Vec2 size, Tone tone)
{
    const float rim = size.y * 0.125f;
    auto track = Capsule(parent, name + "Track", Sprite::Load("kit/bar"), size);
    // The fill's size is worked out although Fill sets the rectangle, because Capsule takes its
    // corner scale from it. A bar of 400 by 48 has a rim of 6 and a fill of 388 by 36.
    return {track, *Capsule(track, std::move(name), TonedSprite("fill", tone), size - 2.f * rim).Fill(rim)};
}

Widget<Text> Badge(SceneObject& parent, std::string name, std::string_view text, Vec2 size)
{
    auto badge = Capsule(parent, name + "Badge", Sprite::Load("kit/badge"), size);
    return {badge, *Label(badge, std::move(name), text, kSmall.Sized(size.y * 0.56f)).Fill(size.y * 0.12f)};
}

Widget<Image> Dot(SceneObject& parent, std::string name, float size)
{
    auto dot = Picture(parent, std::move(name), Sprite::Load("kit/dot"), Vec2(size));
    Label(dot, "mark", "!", kSmall.Sized(size * 0.58f)).Fill();
    return dot;
}

Widget<Image> PlusMark(SceneObject& counter, std::string name)
{
    auto mark = Picture(counter, std::move(name), TonedSprite("round", Tone::Green), Vec2(80.f)).Right(22.f, -2.f);
    Icon(mark, "plus", 44.f).At(0, 4);
    return mark;
}

Widget<Image> Rays(SceneObject& parent, float size, const Color& color)
{
    auto rays = Picture(parent, "rays", Sprite::Load("kit/rays"), Vec2(size)).Tint(color);
    rays.With<AutoRotate>()->rotateVector = {0.f, 0.f, kRaysSpeed};
    return rays;
}

Widget<CanvasParticles> Twinkles(SceneObject& parent, Vec2 area)
{
    // Five a second, each living 0.7 to 1.2 seconds, keeps about 3 to 6 sparkles in view.
    const ParticleSettings settings{.rate = 5.f,
                                    .loop = true,
                                    .box = {area, 0.f},
                                    .flat = true,
                                    .lifetime = {0.7f, 1.2f},
                                    .size = {28.f, 60.f},
                                    .fadeIn = 0.4f,
                                    .fadeOut = 0.5f,
                                    .shape = ParticleShape::Sparkle};
    // The box itself has no size; the area reaches the particles through the settings.
    auto twinkles = Box(parent, "twinkles").With<CanvasParticles>(settings);
    // Built under a screen that is still off, they start when it is shown.
    twinkles->playOnEnable = true;
    return twinkles;
}

Widget<SkeletonGraphic> Figure(SceneObject& parent, std::string name, std::string_view skeleton,
                               std::string_view animation)
{
    auto figure = Box(parent, std::move(name)).With<SkeletonGraphic>(skeleton);
    // Without a name nothing is played here, and the choice is left to the caller.
    if (!animation.empty())
        figure->skeleton().Play(animation, true);
    return figure;
}

} // namespace Vexlo::Kit
