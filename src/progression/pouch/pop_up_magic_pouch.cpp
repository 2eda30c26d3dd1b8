/*
 * Switches the strip between locked and unlocked and runs the panel that explains the streak.
 * `UpdateMagicPouchProgress` is the refresh: it closes the panel and redraws the strip that
 * applies. Button presses become signals, so what opening, closing and playing lead to elsewhere
 * is up to the subscribers.
 */
#include "progression/pouch/pop_up_magic_pouch.h"

#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "progression/pouch/magic_pouch_anim.h"
#include "progression/pouch/magic_pouch_config.h"
#include "progression/pouch/magic_pouch_controller.h"
#include "ui/widgets/progress_bar.h"

namespace Vexlo
{
namespace
{

constexpr float kPopSeconds = 0.25f;

} // namespace

void PopUpMagicPouch::OnCreate()
{
    btnInfo->onClick.Add(this, &PopUpMagicPouch::ShowPopupMagicPouch);
    btnClosePopup->onClick.Add(this, &PopUpMagicPouch::OnCloseBtnClicked);
    btnPlayFromPopup->onClick.Add(this, &PopUpMagicPouch::OnPlayBtnClicked);
}

void PopUpMagicPouch::UpdateMagicPouchProgress()
{
    HidePopupMagicPouch();
    const bool isUnlocked = MagicPouchController::IsUnlocked();
    SetActive(lockedProgress, !isUnlocked);
    SetActive(unlockedProgress, isUnlocked);
    if (isUnlocked)
        ShowAndUpdateProgress();
    else
        txtUnlockLevel->SetText(fmt::format("Unlock at level {}", config().magicPouchConfig->levelUnlock));
}

void PopUpMagicPouch::ShowAndUpdateProgress()
{
    // The bar sets `pouchCount()` against a full pouch, while the skin goes by the plain win count
    // and stays red from 3 on.
    const int count = magicPouchController().WinStreakData().pouchCount();
    ShowProgress(*progressFill, *txtProgress, count, WinStreakData::kFullPouch);
    pouchView->skeleton().SetSkin(MagicPouchAnim::GetSkinNameByWinsStreakCount());
}

void PopUpMagicPouch::ShowPopupMagicPouch()
{
    soundController().PlayClickBtnAudio();
    playerData().showMagicPouchTutorial = true;
    SetActive(popupMagicPouch, true);
    // Grows from 0.8 to full size; `OutBack` runs a little past 1 before it settles.
    Tween::Scale(popupMagicPouch, 1.f, kPopSeconds).From(0.8f).SetEase(Ease::OutBack);
    OnShow();
}

void PopUpMagicPouch::OnCloseBtnClicked()
{
    soundController().PlayExitBtnAudio();
    // Raised first, so subscribers run while the panel is still active.
    OnClose();
    HidePopupMagicPouch();
}

void PopUpMagicPouch::OnPlayBtnClicked()
{
    soundController().PlayClickBtnAudio();
    // The panel is not closed here; the next `UpdateMagicPouchProgress` does that.
    OnPlay();
}

} // namespace Vexlo
