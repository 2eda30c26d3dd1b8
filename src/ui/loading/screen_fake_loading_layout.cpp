/*
 * Covers the screen with a shade and puts a turning spinner above a line of waiting text.
 */
#include "ui/kit/kit.h"
#include "ui/loading/screen_fake_loading.h"
#include "ui/widgets/auto_rotate.h"

namespace Vexlo
{

ScreenFakeLoading& BuildScreenFakeLoading(SceneObject& parent)
{
    auto screen = Kit::Screen<ScreenFakeLoading>(parent);
    Kit::Shade(screen);
    // The minus sign makes the turn clockwise, as positive angles run anticlockwise.
    Kit::Plate(screen, "spinner", "spinner", {200, 200}).At(0, 60).With<AutoRotate>()->rotateVector = {0, 0, -300};
    Kit::Label(screen, "txtWait", "Please wait...", Kit::kHeading).At(0, -120);
    return *screen;
}

} // namespace Vexlo
