#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class Button;
class Image;
class SkeletonGraphic;
class Text;
} // namespace Engine

namespace Vexlo
{

// The pouch's part of the booster popup: a strip with the streak, and the panel that explains it.
class PopUpMagicPouch final : public _BaseBehaviour
{
public:
    Signal<> OnClose;
    Signal<> OnPlay;
    Signal<> OnShow;
    Ref<SceneObject> lockedProgress;
    Ref<SceneObject> unlockedProgress;
    Ref<Image> progressFill;
    Ref<Text> txtProgress;
    Ref<Text> txtUnlockLevel;
    Ref<Button> btnInfo;
    Ref<Button> btnPlayFromPopup;
    Ref<Button> btnClosePopup;
    Ref<SceneObject> popupMagicPouch; // The panel.
    Ref<SkeletonGraphic> pouchView;   // On the strip.

    void UpdateMagicPouchProgress();
    void ShowPopupMagicPouch();
    void HidePopupMagicPouch() { SetActive(popupMagicPouch, false); }

    void OnCreate() override;

private:
    void ShowAndUpdateProgress();
    void OnCloseBtnClicked();
    void OnPlayBtnClicked();
};

// The strip fills `strip`, which is about 740 by 230. The panel goes below `popup`.
PopUpMagicPouch& BuildPopUpMagicPouch(SceneObject& popup, SceneObject& strip);

} // namespace Vexlo
