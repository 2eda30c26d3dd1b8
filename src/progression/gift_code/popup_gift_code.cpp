/*
 * Opens the gift code popup with an empty field, and shows hints and failures alike through one
 * prompt.
 */
#include "progression/gift_code/popup_gift_code.h"

#include "engine/canvas/text_field.h"

namespace Vexlo
{

void PopupGiftCode::Show()
{
    BasePopup::Show();
    // Also clears a code or failure message left from the last opening.
    Prompt("Enter gift code here");
}

void PopupGiftCode::Prompt(std::string_view hint)
{
    txtHint->SetText(hint);
    giftCodeInputField->SetTextWithoutNotify("");
}

} // namespace Vexlo
