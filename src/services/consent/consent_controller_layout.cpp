/*
 * Builds the consent gate's objects and hands them to the controller's fields. The buttons get no
 * handlers here: `ConsentController::Ask` adds them when it shows the panel. The controller uses
 * these fields without testing them, so each must be filled before `StartGetConsent` runs.
 */
#include "services/consent/consent_controller.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

// It lies over the loading screen, and leaves that screen's logo in view.
ConsentController& BuildConsentController(SceneObject& parent)
{
    auto gate = Kit::Layer(parent, "ConsentController").With<ConsentController>();
    // Starts hidden, and `StartGetConsent` turns it on. The spinner and the panel are its
    // children, so `Pass` hides both by hiding this one object.
    auto canvas = Kit::Shade(gate, "canvasConsent", Kit::kShade.WithAlpha(0.45f)).Off();
    gate->canvasConsent = canvas;
    // A sibling of the panel, not its child, so it can show while the panel is off.
    gate->loadingObj = Kit::Icon(canvas, "kit/spinner", 130).Named("loadingObj").At(0, 320);

    auto panel = Kit::Box(canvas, "panelConsent", {920, 1010}).At(0, -215);
    gate->panelConsent = panel;
    Kit::Frame(panel, "Welcome!");
    Kit::Rays(panel, 360, Kit::kAmber).Top(0, 250);
    Kit::Icon(panel, "shield", 210).Top(0, 250);
    // The text, with the link under it.
    auto terms = Kit::Column(panel, "terms", 20).Top(0, 560);
    Kit::Label(terms, "txtConsent",
               "Tarnlow is free thanks to ads. By accepting, you let us and our partners use data from this device "
               "to show ads and to make the game better.",
               Kit::kBody.Sized(42))
        .Size(770, 250);
    gate->btnConsentURL = Kit::TextButton(terms, "btnConsentURL", "Privacy Policy", Kit::Tone::Blue, {420, 100});
    gate->btnAccept = Kit::TextButton(panel, "btnAccept", "Accept").Bottom(0, 160);
    return *gate;
}

} // namespace Vexlo
