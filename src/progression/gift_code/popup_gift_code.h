#pragma once

#include "core/screens/base_popup.h"

namespace Engine
{
class Text;
class TextField;
} // namespace Engine

namespace Vexlo
{

class UICurrencyEffect;

// Where a gift code is typed. `GiftCodeController` answers to its button.
class PopupGiftCode final : public BasePopup
{
public:
    Ref<Button> confirmBtn;
    Ref<TextField> giftCodeInputField;
    Ref<Text> txtHint;
    Ref<UICurrencyEffect> currencyEffect;

    void Show() override;
    // Empties the field, with this under it.
    void Prompt(std::string_view hint);
};

PopupGiftCode& BuildPopupGiftCode(SceneObject& parent);

} // namespace Vexlo
