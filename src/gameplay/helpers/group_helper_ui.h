#pragma once

#include "core/registry/base_behaviour.h"
#include "gameplay/config/helper_id.h"

namespace Vexlo
{

class HelperButton;
class PopupHelper;

// The four helper buttons and their buy popups.
class GroupHelperUI : public _BaseBehaviour
{
public:
    Ref<HelperButton> frozenHelper;
    Ref<HelperButton> magnetHelper;
    Ref<HelperButton> scaleUpHelper;
    Ref<HelperButton> compassHelper;
    Ref<PopupHelper> popupHelperMagnet;
    Ref<PopupHelper> popupHelperCompass;
    Ref<PopupHelper> popupHelperFrozenTime;
    Ref<PopupHelper> popupHelperScaleUp;

    // Starts every button afresh.
    void Show();
    // Null for an id that is none of the four.
    PopupHelper* GetPopupHelper(HelperId id) const;
};

// The popups go under `popups`, which must lie over the whole head-up display.
GroupHelperUI& BuildGroupHelperUI(SceneObject& parent, SceneObject& popups);

} // namespace Vexlo
