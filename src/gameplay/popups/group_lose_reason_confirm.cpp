/*
 * Books the loss when the player gives up, then leads on to the level-failed popup. The costs are
 * taken in OnHideClick, at the click itself, while OnDeclined waits until this popup has gone.
 */
#include "gameplay/popups/group_lose_reason_confirm.h"

#include "core/player/game_play_data.h"
#include "core/player/player_secret.h"
#include "core/save/data_controller.h"
#include "engine/canvas/rect_transform.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hud/group_currency_result.h"
#include "gameplay/popups/group_level_failed.h"
#include "progression/booster/booster_picker.h"
#include "progression/pouch/magic_pouch_controller.h"

namespace Vexlo
{

void GroupLoseReasonConfirm::Show()
{
    groupCurrencyResult->UpdateUI();
    PlayOnPopup::Show();
}

void GroupLoseReasonConfirm::OnHideClick()
{
    // Marks the popup as declined, without which OnDeclined wouldn't follow.
    PlayOnPopup::OnHideClick();
    iapShopScroll->object().SetActive(false);
    gamePlayData()->DecreaseLivesToPlay();
    magicPouchController().OnLevelLose();
    onGiveUp();
    dataController().SetPlayerData([](PlayerSecret& player) { player.isAutoShowFirstTime = true; });
}

void GroupLoseReasonConfirm::OnDeclined()
{
    groupLevelFailed->Show();
    // Both branches set the face, since groupLevelFailed may still show that of an earlier loss.
    if (BoosterPicker::IsOnOffer())
        groupLevelFailed->ShowBoosterGroup({BoosterId::BonusExp, BoosterId::BonusTime});
    else
        groupLevelFailed->HideBoosterGroup();
}

} // namespace Vexlo
