/*
 * Highlights the pouch's information button and puts it back when the button is pressed or this
 * component is disabled, whichever comes first.
 */
#include "progression/pouch/magic_pouch_tutorial.h"

#include "engine/canvas/button.h"
#include "ui/tutorial/high_light_canvas.h"

namespace Vexlo
{

void MagicPouchTutorial::OnStart()
{
    infoBtn->onClick.Add(this, &MagicPouchTutorial::CompleteTutorial);
}

void MagicPouchTutorial::RunTutorial()
{
    Pool::Get<HighLightCanvas>().HighLightUI(*infoBtnRect, true, true);
}

void MagicPouchTutorial::CompleteTutorial()
{
    HighLightCanvas::PutBack(infoBtnRect);
}

} // namespace Vexlo
