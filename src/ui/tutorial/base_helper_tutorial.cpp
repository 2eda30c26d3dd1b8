/*
 * Runs a helper's tutorial as a chain of signals, linked up in OnCreate. StartTutorial pauses the
 * level and shows the popup; closing that lifts the helper's button over the dark with a hint.
 * Pressing the button then records the completion and resumes the level.
 */
#include "ui/tutorial/base_helper_tutorial.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "gameplay/helpers/helper_button.h"
#include "ui/tutorial/base_popup_unlock_helper.h"
#include "ui/tutorial/high_light_canvas.h"

namespace Vexlo
{

void BaseHelperTutorial::StartTutorial()
{
    EventDispatcher::RaiseEvent(EventList::GamePlay::PAUSE_GAME);
    popupUnlockHelper->Show();
}

void BaseHelperTutorial::CompleteHelper()
{
    Pool::Get<HighLightCanvas>().RemoveCurrentHighLight();
    playerData().helperData->SetCompleteTutorial(helperId);
    EventDispatcher::RaiseEvent(EventList::GamePlay::RESUME_GAME);
    helperButton->HideHint();
}

void BaseHelperTutorial::OnCreate()
{
    helperButton->OnClick.Add(this, &BaseHelperTutorial::CompleteHelper);
    popupUnlockHelper->OnClose.Add(this, &BaseHelperTutorial::PointAtButton);
}

void BaseHelperTutorial::OnDisable()
{
    // Being disabled in the middle of the tutorial would otherwise leave the button lifted and the
    // screen dark.
    HighLightCanvas::PutBack(helperButton->button->rectTransform());
    helperButton->HideHint();
}

void BaseHelperTutorial::PointAtButton()
{
    helperButton->ShowHint();
    Pool::Get<HighLightCanvas>().HighLightUI(helperButton->button->rectTransform(), true, true);
}

} // namespace Vexlo
