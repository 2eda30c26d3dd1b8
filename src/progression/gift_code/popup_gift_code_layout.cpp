/*
 * Builds the gift code popup under the given parent and fills in the handles through which the
 * popup and its controller reach the button, field, hint and coin effect.
 */
#include "progression/gift_code/popup_gift_code.h"
#include "progression/shop/pack_layout.h"

namespace Vexlo
{

PopupGiftCode& BuildPopupGiftCode(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupGiftCode>(parent);
    auto panel = Kit::PopupFrame(*popup, "Gift Code", {900, 1020});
    Kit::Rays(panel, 500, Kit::kAmber).Top(0, 310);
    auto gift = Kit::Icon(panel, "gift", 290).Top(0, 305);
    popup->currencyEffect = AddCoinFlight(gift, nullptr);

    popup->giftCodeInputField = Kit::Field(panel, "giftCodeInputField", "Your code").Top(0, 560);
    // Created empty, as showing the popup writes the first hint.
    popup->txtHint = Kit::Label(panel, "txtHint", "", Kit::kBody.Sized(44)).Size(740, 70).Top(0, 675);
    popup->confirmBtn = Kit::TextButton(panel, "confirmBtn", "Redeem").Bottom(0, 175);
    return *popup;
}

} // namespace Vexlo
