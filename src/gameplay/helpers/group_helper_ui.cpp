/*
 * Pairs each helper button with the popup of the same helper id and starts it afresh.
 */
#include "gameplay/helpers/group_helper_ui.h"

#include "gameplay/helpers/helper_button.h"
#include "gameplay/helpers/popup_helper.h"

namespace Vexlo
{

void GroupHelperUI::Show()
{
    for (const Ref<HelperButton>& button : {frozenHelper, magnetHelper, scaleUpHelper, compassHelper})
    {
        // The popup must be set before the button can be tapped, since an Addable button opens it
        // without a check.
        button->SetPopup(GetPopupHelper(button->helperId));
        button->OnShow();
    }
}

PopupHelper* GroupHelperUI::GetPopupHelper(HelperId id) const
{
    for (const Ref<PopupHelper>& popup :
         {popupHelperMagnet, popupHelperCompass, popupHelperFrozenTime, popupHelperScaleUp})
        if (popup->helperId == id)
            return popup.get();
    return nullptr;
}

} // namespace Vexlo
