/*
 * Puts a helper's picture and description on a popup's panel, both looked up by its id.
 */
#include "gameplay/helpers/helper_portrait.h"

#include "engine/canvas/canvas_particles.h"
#include "gameplay/helpers/helper_texts.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

void BuildHelperPortrait(SceneObject& panel, HelperId id)
{
    // Rays and glow share the offset 360 and the icon has 355, so the light stays behind it.
    Kit::Rays(panel, 600, Kit::kAmber).Top(0, 360);
    Kit::Plate(panel, "glow", "glow", {520, 520}).Top(0, 360);
    Kit::Icon(panel, TextsOf(id).icon, 330).Top(0, 355);
    Kit::Twinkles(panel, {420, 320}).Top(0, 355);
    Kit::Label(panel, "txtDescription", TextsOf(id).description, Kit::kBody).Size(660, 140).Top(0, 635);
}

} // namespace Vexlo
