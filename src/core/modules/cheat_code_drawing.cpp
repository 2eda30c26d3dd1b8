/*
 * Draws the panel's two screens in immediate mode: each pass lays the controls out again and
 * learns of a click from the control it has just drawn. What has to last between passes, such as
 * typed text, open drop-downs and scroll positions, is kept in the panel and its entries. The code
 * screen compares the text with the day's code on each pass and moves on once they match. The list
 * screen filters the entries by the search text, draws a row for each, and runs the action of a
 * row that reports being used.
 */
#include "core/modules/cheat_code.h"
#include "core/text/parse.h"
#include "engine/gui/gui.h"

namespace Vexlo
{
namespace
{

using Gui::kWidth;

constexpr float FontSize = Gui::kFontSize;
constexpr Vec2 ButtonSize{10 * FontSize, 2 * FontSize};
constexpr float kRowHeight = ButtonSize.y;
// Leaves a gap of a fifth of a row between neighbours.
constexpr float kRowPitch = 1.2f * kRowHeight;
constexpr float kOptionHeight = 0.9f * kRowHeight;
constexpr float kButtonPadding = 50.f;
constexpr size_t kMostOptionsShown = 10;
// Empty rows after the last entry, so that its drop-down can be scrolled into view.
constexpr size_t kSpareRows = 7;
// Clear of the scroll bar.
constexpr float kRightEdge = 0.945f * kWidth;
constexpr Color kDimming = kBlack.WithAlpha(0.5f);
constexpr Color kSelectedOption{0.f, 1.f, 1.f, 1.f};

// A width of 0 takes the text's; with an x of 0 as well, the button is centred.
bool GuiButton(Gui::Box box, std::string_view text, const Gui::TextStyle& style = Gui::kCentred)
{
    if (box.width == 0.f)
    {
        // The width is settled before x, since centring depends on it. Long text is cut to end at
        // the right edge instead of running under the scroll bar.
        box.width = std::min(Gui::TextWidth(text) + kButtonPadding, kRightEdge - box.x);
        box.x = box.x == 0.f ? (kWidth - box.width) / 2.f : box.x;
    }
    return Gui::Button(box, text, style);
}

void DrawRect(const Gui::Box& position, const Color& color, std::string_view content = {})
{
    Gui::Fill(position, color);
    Gui::Label(position, content, Gui::kCentred);
}

float LabelWidth(const std::string& label)
{
    return std::floor(Gui::TextWidth(label + ": "));
}

// From right to left, ending at `right`.
void DrawInputs(CheatCodeParam& entry, float right, float y)
{
    // Labels take their width first, and the fields share the rest. With `right` at 600 and labels
    // of 60 and 90, 450 is left, so two fields get 225 each, unless a quarter of the screen's
    // width is less.
    float room = right;
    for (const InputParam& input : entry.inputParams)
        room -= LabelWidth(input.label);
    const float width = std::min(kWidth / 4.f, room / static_cast<float>(entry.inputParams.size()));

    // Counts down with an unsigned index: the test comes before the decrement, so the body still
    // sees 0 and the loop then ends.
    for (size_t i = entry.inputParams.size(); i-- > 0;)
    {
        InputParam& input = entry.inputParams[i];
        Gui::TextField({right - width, y, width, kRowHeight}, fmt::format("{}[{}]", entry.buttonText, i), input.value);
        right -= width + LabelWidth(input.label);
        if (!input.label.empty())
            Gui::Label({right, y, LabelWidth(input.label), kRowHeight}, input.label + ": ");
    }
}

bool DrawInputRow(CheatCodeParam& entry, float y)
{
    const float right = kWidth * (entry.inputParams.size() < 2 ? 1.f / 2.f : 2.f / 3.f);
    // `DrawInputs` divides the room by the number of inputs, so it is not called with none.
    if (!entry.inputParams.empty())
        DrawInputs(entry, right, y);
    return GuiButton({right + 10.f, y, 0.f, kRowHeight}, entry.buttonText);
}

float DropdownWidth(const DropdownParam& dropdown)
{
    // A long list leaves room for its scroll bar.
    const std::string suffix = dropdown.options.size() > kMostOptionsShown ? "000" : "";
    float widest = 0.f;
    for (const std::string& option : dropdown.options)
        widest = std::max(widest, Gui::TextWidth(option + suffix));
    // The button starts at the middle of the screen, so a share of 0.45 ends it at 0.95 of the
    // width at most.
    return std::clamp(widest, 3 * kRowHeight, 0.45f * kWidth);
}

// Lets the list's black show round an option, which sets it off from the rows below.
Gui::Box Inset(const Gui::Box& box)
{
    constexpr float kMargin = 4.f;
    return {box.x + kMargin, box.y + kMargin, box.width - 2 * kMargin, box.height - 2 * kMargin};
}

// Tells whether an option was chosen.
bool DrawOptions(DropdownParam& dropdown, const Gui::Box& button)
{
    const auto heightOf = [](size_t options) { return kOptionHeight * static_cast<float>(options); };
    const size_t count = dropdown.options.size();
    // The list shows ten options at most, while the content keeps its full height: with 12
    // options, a window ten high scrolls over twelve.
    const Gui::Box list{button.x, button.y + button.height, button.width, heightOf(std::min(count, kMostOptionsShown))};
    Gui::ScrollView(list, heightOf(count), dropdown.scrollViewVector.y, [&] {
        DrawRect({0.f, 0.f, list.width, heightOf(count)}, kBlack);
        for (size_t i = 0; i < count; ++i)
        {
            // Compares a signed value with an unsigned index without converting it, so a negative
            // `value` marks no option.
            const Color color = std::cmp_equal(i, dropdown.value) ? kSelectedOption : kWhite;
            if (!GuiButton(Inset({0.f, heightOf(i), list.width, kOptionHeight}), dropdown.options[i], {color}))
                continue;
            dropdown.value = static_cast<int>(i);
            dropdown.isShowOption = false;
        }
    });
    // The list was open when this was called, so finding it closed means that an option was
    // picked, even if it is the one already selected.
    return !dropdown.isShowOption;
}

bool DrawDropdownRow(CheatCodeParam& entry, float y)
{
    DropdownParam& dropdown = entry.dropdownParam;
    const Gui::Box button{kWidth / 2.f, y, DropdownWidth(dropdown), kRowHeight};
    dropdown.dropdownRect = {{button.x, y}, {button.x + button.width, y + kRowHeight}};
    Gui::Label({0.f, y, button.x, kRowHeight}, entry.buttonText + ": ", {.alignment = {1.f, 0.5f}});
    // Without options there is nothing to open: only the label is drawn, and the entry cannot be
    // used.
    if (dropdown.options.empty())
        return false;

    // `value` may lie outside the options; the button is then blank and `selected()` is not
    // called.
    const bool hasSelection = dropdown.value >= 0 && dropdown.value < std::ssize(dropdown.options);
    if (GuiButton(button, dropdown.isShowOption ? "Close" : hasSelection ? dropdown.selected() : ""))
        dropdown.isShowOption = !dropdown.isShowOption;
    // Opening or closing the list does not count as use. The entry's action runs only on a choice,
    // and the list appears in the same pass as the click that opens it.
    return dropdown.isShowOption && DrawOptions(dropdown, button);
}

// Tells whether the entry was used.
bool DrawRow(CheatCodeParam& entry, float y)
{
    if (entry.type == CheatCodeType::ButtonWithInputText)
        return DrawInputRow(entry, y);
    if (entry.type == CheatCodeType::ButtonWithDropdown)
        return DrawDropdownRow(entry, y);
    return GuiButton({0.f, y, 0.f, kRowHeight}, entry.buttonText);
}

} // namespace

void CheatCode::OnGui()
{
    if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput)
        DrawCodeScreen();
    else if (m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode)
        DrawList();
}

void CheatCode::DrawCodeScreen()
{
    const float top = topOffset * Gui::height();
    const Gui::Box field{kWidth / 4.f, top + 50.f, kWidth / 2.f, 300.f};
    Gui::TextField(field, "code", m_PasswordInputEditString);
    // Spaces round the code do not matter. Once it has matched, the panel stays trusted, so from
    // the next time on three taps open it.
    if (Trim(m_PasswordInputEditString) == GetOTPPassword())
    {
        m_HaveInputPassword = true;
        SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    }

    // "Send" sends nothing: to a player who got here by chance, this is a feedback box.
    const bool isSent = GuiButton({0.f, field.y + field.height + kRowHeight / 2.f, 0.f, kRowHeight}, "Send");
    // A tap on the area that starts a quarter of the height below the top offset closes the screen
    // too. "Send" is drawn beforehand, so `||` cannot skip it.
    if (Gui::InvisibleButton({0.f, top + 0.25f * Gui::height(), kWidth, 0.75f * Gui::height()}) || isSent)
        SetCheatCodeState(ShowCheatCodeState::Hide);
}

void CheatCode::DrawList()
{
    const float top = topOffset * Gui::height();
    DrawRect({0.f, 0.f, kWidth, Gui::height()}, kDimming);
    if (GuiButton({20.f, top + 20.f, 0.f, kRowHeight}, "Close"))
        SetCheatCodeState(ShowCheatCodeState::Hide);
    Gui::Label({kWidth - 470.f, top + 20.f, 150.f, kRowHeight}, "Search");
    Gui::TextField({kWidth - 320.f, top + 20.f, 300.f, kRowHeight}, "Search", m_InputSearchString);

    // A copy, as an action may change the list.
    std::vector<Entry> shown = entries();
    // Upper and lower case are treated alike; the search text is converted once, in the capture,
    // and not for each entry.
    std::erase_if(shown, [search = ToLower(m_InputSearchString)](const Entry& entry) {
        return !Contains(ToLower(entry->buttonText), search);
    });

    const Gui::Box view{0.f, top + 0.1f * Gui::height(), kWidth, 0.9f * Gui::height()};
    // At least as high as the view. Three entries count as ten rows with the spare ones, which
    // makes 12 row heights at a pitch of 1.2.
    const float contentHeight = std::max(view.height, kRowPitch * static_cast<float>(shown.size() + kSpareRows));
    Gui::ScrollView(view, contentHeight, m_ScrollviewVector2.y, [&] {
        for (size_t row = 0; row < shown.size(); ++row)
            if (DrawRow(*shown[row], kRowPitch * static_cast<float>(row)))
                Use(shown[row]);
    });
}

} // namespace Vexlo
