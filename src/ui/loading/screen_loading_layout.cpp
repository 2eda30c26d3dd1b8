/*
 * Stacks the loading screen from back to front, from the backdrop to the bar, and gives the bar to
 * the component that fills it.
 */
#include "ui/kit/kit.h"
#include "ui/loading/screen_loading.h"

namespace Vexlo
{

ScreenLoading& BuildScreenLoading(SceneObject& parent)
{
    // ScreenLoading is added last because each added component becomes the widget's main one, and
    // progressBar is reached through it below.
    auto screen = Kit::Layer(parent, "ScreenLoading").With<Graphic>().With<ScreenLoading>();
    Kit::Plate(screen, "backdrop", "title/backdrop", {1440, 2520});
    Kit::Rays(screen, 1500, kWhite.WithAlpha(0.45f)).At(0, 520);
    Kit::Icon(screen, "title/logo", 1000).Named("logo").At(0, 540);
    Kit::Twinkles(screen, {900, 260}).At(0, 540);

    Kit::Figure(screen, "treats", "title/treats", "idle").At(0, -160);
    Kit::Figure(screen, "mascot", "mascot/mascot", "idle").At(0, -350).Scale(1.15f);

    screen->progressBar = Kit::Bar(screen, "progressBar", {760, 68}, Kit::Tone::Gold).Bottom(0, 150);
    Kit::Label(screen, "txtLoading", "Loading...").Bottom(0, 228);
    return *screen;
}

} // namespace Vexlo
