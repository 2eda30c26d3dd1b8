#pragma once

#include "core/screens/base_popup.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "progression/rewards/reward_progress_model.h"

namespace Vexlo
{

// Tells what fills a chest, and how full it is.
class ChestInfoPopup : public BasePopup
{
public:
    Ref<Text> txtProcess;
    Ref<Button> btnContinue;
    Ref<Image> imgProcess;

    void OnCreate() override;

protected:
    void ShowTier(RewardProgressModel tier, int count);

private:
    RewardProgressModel m_CurrentProgressModel;
};

} // namespace Vexlo
