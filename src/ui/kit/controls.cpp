/*
 * Builds the buttons, the switch and the text field that screens are given. Most buttons start
 * from SpriteButton, which puts a stretched face and a Button on one object, and then lay an icon
 * or a label over it; TapArea is the base for a control that brings its own look. Nearly all inner
 * measures are shares of the height passed in, so a button keeps its proportions at another size.
 * The caller places the widget that comes back.
 */
#include "ui/kit/kit.h"

namespace Vexlo::Kit
{

namespace
{

// Shares of a button's height. Its face lies above its middle, because of the lip and the shadow.
constexpr float kFaceRise = 0.075f;
constexpr float kLettering = 0.4f;

const Vec2 kSwitchSize{200.f, 96.f};
constexpr float kKnobSize = 104.f;
constexpr float kFeatureSize = 170.f;

TextStyle LetteringFor(Vec2 buttonSize)
{
    // A button 160 high gets lettering of 64.
    return kHeading.Sized(buttonSize.y * kLettering);
}

Widget<Button> SpriteButton(SceneObject& parent, std::string name, const Sprite& sprite, Vec2 size)
{
    auto face = Box(parent, std::move(name), size).With<Image>(sprite);
    // Scales the sprite's fixed corners with the height: a sprite 200 high on a button 160 high
    // gives 0.8.
    face->sliceScale = size.y / sprite.size().y;
    return face.With<Button>();
}

Widget<Button> WithIcon(Widget<Button> button, std::string_view icon, float share)
{
    const float size = button.rect().size().y;
    // On a button of 128 with a share of 0.62 the icon is about 79 wide and sits 7 above the
    // middle, on the face and not on the lip.
    Icon(button, icon, size * share).At(0, size * 0.055f);
    return button;
}

// A side of 1 puts the knob right and the word left; -1 mirrors them. The knob reaches 54 + 52 =
// 106 from the middle, so it stands 6 out over the end of the plate.
void SwitchFace(SceneObject& parent, std::string name, std::string_view art, std::string_view word, float side)
{
    auto face = Plate(parent, std::move(name), art, kSwitchSize);
    Label(face, "word", word, kSmall).Size(90, 60).At(-side * 42.f, -2);
    Plate(face, "knob", "knob", Vec2(kKnobSize)).At(side * 54.f, 0);
}

} // namespace

Widget<Button> TapArea(SceneObject& parent, std::string name, Vec2 size)
{
    // The plain Graphic brings no picture; it gives the finger something to hit.
    return Box(parent, std::move(name), size).With<Graphic>().With<Button>();
}

Widget<Button> BlankButton(SceneObject& parent, std::string name, Tone tone, Vec2 size)
{
    return SpriteButton(parent, std::move(name), TonedSprite("button", tone), size);
}

Widget<Button> TextButton(SceneObject& parent, std::string name, std::string_view text, Tone tone, Vec2 size)
{
    auto button = BlankButton(parent, std::move(name), tone, size);
    const float margin = size.y * 0.2f;
    // The inset at the bottom is twice the rise, which lifts the middle of the text by one rise:
    // at a height of 160, 24 below moves it up by 12.
    Label(button, "caption", text, LetteringFor(size)).Fill(margin, 0.f, margin, 2.f * kFaceRise * size.y);
    return button;
}

Widget<Button> IconTextButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view text,
                              Tone tone, Vec2 size)
{
    auto button = BlankButton(parent, std::move(name), tone, size);
    // Moved by the rise and not filled, because an IconLabel is only as wide as its contents.
    IconLabel(button, "caption", icon, text, LetteringFor(size)).At(0, kFaceRise * size.y);
    return button;
}

Widget<Button> PriceButton(SceneObject& parent, std::string name, std::string_view action, std::string_view price,
                           Tone tone, Vec2 size)
{
    auto button = BlankButton(parent, std::move(name), tone, size);
    const float rise = kFaceRise * size.y;
    const float margin = size.y * 0.2f;
    // For 640 by 160 the tag is 256 wide and stands 32 from the right edge. The action then keeps
    // 32 free on the left and 48 + 256 = 304 on the right, which leaves it 304 and a gap of 16
    // before the tag.
    const Vec2 tagSize{size.y * 1.6f, size.y * 0.56f};

    // Stays ahead of the action label, because Caption takes the first Text it finds and has to
    // give the price.
    auto tag = Plate(button, "tag", "rounded", tagSize).Tint(kInk.WithAlpha(0.28f));
    IconLabel(tag.Right(margin + tagSize.x / 2.f, rise), "price", "coin", price, kNumber.Sized(size.y * 0.32f));
    Label(button, "action", action, LetteringFor(size)).Fill(margin, 0.f, 1.5f * margin + tagSize.x, 2.f * rise);
    return button;
}

Widget<Button> IconButton(SceneObject& parent, std::string name, std::string_view icon, Tone tone, float size)
{
    return WithIcon(SpriteButton(parent, std::move(name), TonedSprite("square", tone), Vec2(size)), icon, 0.62f);
}

Widget<Button> RoundButton(SceneObject& parent, std::string name, std::string_view icon, Tone tone, float size)
{
    return WithIcon(SpriteButton(parent, std::move(name), TonedSprite("round", tone), Vec2(size)), icon, 0.54f);
}

Widget<Button> CloseButton(SceneObject& parent, std::string name)
{
    return RoundButton(parent, std::move(name), "close", Tone::Red, 116.f);
}

Widget<Button> FeatureButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view caption,
                             Tone tone)
{
    auto button = TapArea(parent, std::move(name), {kFeatureSize + 10.f, kFeatureSize + 30.f});
    // Made without art and filled afterwards, since Icon looks in the icons folder and this disc
    // is a toned kit piece. Raised by 15, its top meets the top of the 200 high area and leaves 30
    // below it for the tag.
    Icon(button, "", kFeatureSize).Named("disc").At(0, 15)->SetSprite(TonedSprite("round", tone));
    Icon(button, icon, kFeatureSize * 0.78f).At(0, 28);
    auto tag = Plate(button, "tag", "pill", {kFeatureSize + 10.f, 54.f}).Bottom(0, 32);
    Label(tag, "caption", caption, kFigure.Sized(30.f)).Fill(14.f, 3.f, 14.f, 0.f);
    return button;
}

Widget<Toggle> Switch(SceneObject& parent, std::string name)
{
    auto toggle = Box(parent, std::move(name), kSwitchSize).With<Graphic>().With<Toggle>();
    SwitchFace(toggle, "toggleOn", "toggle_on", "ON", 1.f);
    SwitchFace(toggle, "toggleOff", "toggle_off", "OFF", -1.f);
    // The listener below acts only on a change, so the first state, with the on face showing, is
    // set by hand.
    toggle.object().FindChild("toggleOff")->SetActive(false);
    // Captures the scene object, not the local widget, which is gone when the listener runs. The
    // names have to match those given to SwitchFace.
    toggle->onValueChanged.Add(&*toggle, [&object = toggle.object()](bool isOn) {
        object.FindChild("toggleOn")->SetActive(isOn);
        object.FindChild("toggleOff")->SetActive(!isOn);
    });
    return toggle;
}

Widget<TextField> Field(SceneObject& parent, std::string name, std::string_view hint, Vec2 size)
{
    auto pill = Plate(parent, std::move(name), "pill", size);
    // A plate lets touches through by default; without this a tap on the pill would not reach the
    // field.
    pill->raycastTarget = true;
    const TextStyle style = kFigure.Sized(size.y * 0.44f);
    const float margin = size.y * 0.4f;

    auto field = pill.With<TextField>(*Label(pill, "text", "", style).Fill(margin, 6.f, margin, 0.f));
    // Same style and margins as the text, so the hint stands where the typing will appear.
    field->placeholder =
        Label(pill, "placeholder", hint, style.In(kInk.WithAlpha(0.35f))).Fill(margin, 6.f, margin, 0.f);
    return field;
}

} // namespace Vexlo::Kit
