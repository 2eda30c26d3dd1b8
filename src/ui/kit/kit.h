#pragma once

// The builders that every screen is laid out with. Each takes the parent and, where code or a test will want to
// find the result, the name of the field that holds it. Lengths are canvas units: the canvas is at least 1080 by
// 1920, up to 1440 wide on a tablet and 2520 high on a tall phone, so pin things to the edge they belong to.
//
//     auto popup = Kit::Screen<PopupRating>(parent);
//     auto panel = Kit::PopupFrame(*popup, "Rate Us", {880, 900});
//     Kit::Label(panel, "txtAsk", "Do you like it?", Kit::kBody).Size(700, 140).Top(0, 260);
//     popup->btnRate = Kit::TextButton(panel, "btnRate", "Rate").Bottom(0, 170);

#include "engine/base/type_name.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "ui/kit/style.h"
#include "ui/kit/widget.h"

namespace Engine
{
class CanvasParticles;
class SkeletonGraphic;
} // namespace Engine

namespace Vexlo
{
class BasePopup;
class ScreenUI;
struct UIConfigRemoteRA;
} // namespace Vexlo

namespace Vexlo::Kit
{

// Holders, which draw nothing

Widget<RectTransform> Box(SceneObject& parent, std::string name, Vec2 size = Vec2(0.f));
// Covers its parent.
Widget<RectTransform> Layer(SceneObject& parent, std::string name);
// Makes a widget of an object that exists already, such as the one a `Template` is given.
Widget<RectTransform> Adopt(SceneObject& object, Vec2 size);
// These centre their active children side by side, and shrink or grow round them.
Widget<LayoutGroup> Row(SceneObject& parent, std::string name, float gap);
Widget<LayoutGroup> Column(SceneObject& parent, std::string name, float gap);
Widget<LayoutGroup> Grid(SceneObject& parent, std::string name, int columns, Vec2 gap);
// A column or a row behind a window. Its entries go under `Content(list)`.
Widget<ScrollView> ScrollList(SceneObject& parent, std::string name, float gap,
                              ScrollView::Direction direction = ScrollView::Direction::Vertical);
SceneObject& Content(const Widget<ScrollView>& list);

// Pictures and text, which let the finger through

// "coin" is art/icons/coin.svg; a name with a folder, "title/logo", is taken from art/ itself; an empty name gives
// an image for code to fill.
Widget<Image> Icon(SceneObject& parent, std::string_view art, float size);
// Stretched to the size, keeping its corners. The plates of art/kit/: panel, inset (a hollow in the
// cream), inset_dark, card_cream/blue/gold/purple/green, pill, pill_dark, notice, bubble; and, white for tinting,
// rounded, circle, glow and fade.
Widget<Image> Plate(SceneObject& parent, std::string name, std::string_view art, Vec2 size);
// One line, 600 wide until it is given a size. Text that is too long shrinks.
Widget<Text> Label(SceneObject& parent, std::string name, std::string_view text, const TextStyle& style = kNumber);
// The first label inside a widget, for a field that writes it: `Caption(button).Named("txtPrice")`.
Widget<Text> Caption(SceneObject& widget);
// An icon and a label side by side, together as wide as they need.
Widget<Text> IconLabel(SceneObject& parent, std::string name, std::string_view icon, std::string_view text,
                       const TextStyle& style = kNumber);
// A label on a white pill with an icon over its left end, as for coins and lives.
Widget<Text> Counter(SceneObject& parent, std::string name, std::string_view icon, Vec2 size = {280.f, 84.f});
Widget<Text> Ribbon(SceneObject& parent, std::string_view title, float width, Tone tone = Tone::Purple);
// The main component is the fill; a label added to the bar lies over it.
Widget<Image> Bar(SceneObject& parent, std::string name, Vec2 size, Tone tone = Tone::Green);
// A red mark for a corner: a count or a word, and the dot that says "look here".
Widget<Text> Badge(SceneObject& parent, std::string name, std::string_view text, Vec2 size = {64.f, 64.f});
Widget<Image> Dot(SceneObject& parent, std::string name, float size = 52.f);
// The green "+" on the right end of a counter that can be topped up.
Widget<Image> PlusMark(SceneObject& counter, std::string name);
// Turning light for behind a prize.
Widget<Image> Rays(SceneObject& parent, float size, const Color& color = kYellow);
Widget<CanvasParticles> Twinkles(SceneObject& parent, Vec2 area);
// Loops `animation` unless that is empty.
Widget<SkeletonGraphic> Figure(SceneObject& parent, std::string name, std::string_view skeleton,
                               std::string_view animation = {});

// Controls. Their lettering and corners follow the size that they are made with.

inline const Vec2 kButtonSize{520.f, 160.f};

// Unseen, for a control with a look of its own.
Widget<Button> TapArea(SceneObject& parent, std::string name, Vec2 size);
Widget<Button> BlankButton(SceneObject& parent, std::string name, Tone tone, Vec2 size);
Widget<Button> TextButton(SceneObject& parent, std::string name, std::string_view text, Tone tone = Tone::Green,
                          Vec2 size = kButtonSize);
// An icon and then a text: a coin and a price, or the video mark and a reward.
Widget<Button> IconTextButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view text,
                              Tone tone = Tone::Green, Vec2 size = kButtonSize);
// "Refill (coin) 900". `Caption` gives the price.
Widget<Button> PriceButton(SceneObject& parent, std::string name, std::string_view action, std::string_view price,
                           Tone tone = Tone::Green, Vec2 size = {640.f, 160.f});
Widget<Button> IconButton(SceneObject& parent, std::string name, std::string_view icon, Tone tone = Tone::Blue,
                          float size = 128.f);
Widget<Button> RoundButton(SceneObject& parent, std::string name, std::string_view icon, Tone tone = Tone::Blue,
                           float size = 128.f);
Widget<Button> CloseButton(SceneObject& parent, std::string name = "btnClose");
// A feature's way in at the side of the home screen: a large icon on a disc, over a `Caption`.
Widget<Button> FeatureButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view caption,
                             Tone tone = Tone::Blue);
// Its child "toggleOff" covers it while it is off.
Widget<Toggle> Switch(SceneObject& parent, std::string name);
Widget<TextField> Field(SceneObject& parent, std::string name, std::string_view hint, Vec2 size = {680.f, 120.f});

// Screens and popups

// A screen or a popup: it covers the canvas, is named after its class and starts switched off.
template <class T>
Widget<T> Screen(SceneObject& parent)
{
    return Layer(parent, TypeName(typeid(T))).Off().template With<T>();
}

// Gives a whole screen its show transition.
void FadeIn(ScreenUI& screen);
// Covers its parent with a plain colour and stops the finger.
Widget<Image> Shade(SceneObject& parent, std::string name = "blackPanel", const Color& color = kShade);
// Gives a popup its shade and an empty main panel, for a look of its own. While the popup shrinks away, its
// controls do not answer.
Widget<RectTransform> BarePopup(BasePopup& popup, Vec2 size);
// The same with the framed panel, the title ribbon and the close button. Keep the contents 70 from the sides, 150
// from the top and 80 from the bottom. `Caption(panel)` is the title.
Widget<RectTransform> PopupFrame(BasePopup& popup, std::string_view title, Vec2 size, Tone ribbon = Tone::Purple);
// The frame and the ribbon alone, on any rectangle.
void Frame(const Widget<RectTransform>& panel, std::string_view title, Tone ribbon = Tone::Purple);
// The two layouts of a panel that is taller by `adHeight` when it offers an ad. Pin its contents to its top.
UIConfigRemoteRA AdLayouts(Vec2 size, float adHeight, float y = 0.f);

// The sprite that `Icon` would show, and a piece of art/kit/ that comes in every tone ("button", "round", "square",
// "fill", "ribbon").
Sprite IconSprite(std::string_view art);
Sprite TonedSprite(std::string_view piece, Tone tone);

} // namespace Vexlo::Kit
