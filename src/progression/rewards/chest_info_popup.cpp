/*
 * Closes on its button and shows a tier's progress; subclasses call ShowTier, which sets the bar
 * before the popup appears.
 */
#include "progression/rewards/chest_info_popup.h"

#include "core/sound/sound_controller.h"
#include "ui/widgets/progress_bar.h"

namespace Vexlo
{

void ChestInfoPopup::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnContinue, [this] {
        soundController().PlayClickBtnAudio();
        Hide();
    });
}

void ChestInfoPopup::ShowTier(RewardProgressModel tier, int count)
{
    // Stored first, because the bar's target is read from the member below.
    m_CurrentProgressModel = std::move(tier);
    ShowProgress(*imgProcess, *txtProcess, count, m_CurrentProgressModel.progress);
    BasePopup::Show();
}

} // namespace Vexlo
