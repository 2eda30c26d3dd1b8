/*
 * Lays out a system dialog as a card with a title, a message and a column of buttons. Each button
 * reports its name to the platform when pressed and does not take the sheet down itself. That
 * happens in OnLateUpdate, once the current dialog's id has changed.
 */
#include "ui/kit/kit.h"
#include "ui/native/native_dialog_view.h"
#include "ui/native/system_canvas.h"

namespace Vexlo
{

namespace
{

// Flat and sober on purpose: this is the device speaking, not the game.
constexpr Color kAccent = Color::Hex(0x3566D6);
constexpr Color kFullScreenGround = Color::Hex(0x1B2236);
constexpr Kit::TextStyle kDialogTitle{.size = 58.f, .color = Color::Hex(0x1B2236), .outlined = false, .wraps = true};
constexpr Kit::TextStyle kDialogText = kDialogTitle.Sized(42.f).In(Color::Hex(0x565F78));
constexpr float kWidth = 760.f;

Kit::Widget<Text> Paragraph(SceneObject& card, std::string name, std::string_view text, const Kit::TextStyle& style)
{
    auto label = Kit::Label(card, std::move(name), "", style).Size(kWidth, 0);
    // Switched off before the text is set, so that tags in a dialog's text appear as written.
    label->SetRichText(false);
    label->SetText(text);
    // The width stays at 760 and the text wraps within it, while the fitter sets the height that
    // was given as 0 above.
    label.With<ContentSizeFitter>()->fitWidth = false;
    return label;
}

Button& BuildChoice(SceneObject& card, const Platform::DialogButton& model, bool isFirst)
{
    // The first button is white on the accent colour; the others are accent on pale.
    auto face = Kit::Plate(card, model.name, "rounded", {kWidth, 120}).Tint(isFirst ? kAccent : Color::Hex(0xE4EAF8));
    const Kit::TextStyle style = Kit::kFigure.In(isFirst ? kWhite : kAccent);
    Kit::Label(face, "caption", model.label, style).Fill(30, 0, 30, 0);
    return *face.With<Button>();
}

} // namespace

SceneObject& NativeDialogView::LayOut(const Platform::NativeDialog& dialog)
{
    // A full-screen dialog hides the game behind a solid colour, while others only dim it.
    auto sheet = Kit::Shade(object(), "NativeDialog", dialog.isFullScreen ? kFullScreenGround : kBlack.WithAlpha(0.6f));

    auto card = Kit::Column(sheet, "card", 32);
    card->padding = {60, 60};
    card.With<Image>(Sprite::Load("kit/rounded"));
    if (dialog.isFullScreen)
        Kit::Icon(card, "video", 280);
    Paragraph(card, "txtTitle", dialog.title, kDialogTitle);
    const auto message = Paragraph(card, "txtMessage", dialog.text, kDialogText);
    message->bold = false;
    // The card grows with its text, so a long path is broken over lines instead of shrunk.
    message->shrinkLimit = 1.f;
    for (const Platform::DialogButton& model : dialog.buttons)
    {
        // The first button is told by its address, which works because the loop variable is a
        // reference into the list. A copy would never match.
        Button& button = BuildChoice(card, model, &model == &dialog.buttons.front());
        // The callback keeps its own copy of the name, because the press comes after this call has
        // returned and the model belongs to the dialog.
        button.onClick.Add(this, [name = model.name] { Platform::NativeDialogs::Press(name); });
    }
    return sheet;
}

NativeDialogView& BuildNativeDialogView()
{
    // This layer's order of 30000 puts dialogs above the ads at 29000.
    return BuildSystemCanvas("NativeDialogView", SystemLayer::Dialogs).Add<NativeDialogView>();
}

} // namespace Vexlo
