/*
 * Builds the canvas objects of the compass: the template for a single pointer and the layer that
 * holds them all.
 */
#include "gameplay/helpers/base_item_director_ui.h"
#include "gameplay/helpers/compass_director_controller_ui.h"
#include "ui/kit/kit.h"
#include "ui/widgets/sway.h"

namespace Vexlo
{
namespace
{

// Keeps the arrows between the objective bar and the helper buttons.
constexpr float kTopAndBottomMargin = 470.f;

void BuildItemDirector(SceneObject& object)
{
    auto pointer = Kit::Adopt(object, {100, 100}).With<BaseItemDirectorUI>();
    // The pointer's root is what gets moved, so arrow and marker travel together.
    pointer->rectTransform = pointer;

    auto arrow = Kit::Plate(pointer, "groupActive", "hud/pointer", {140, 200});
    pointer->groupActive = arrow;
    pointer->imgIcon = Kit::Icon(arrow, "", pointer->baseIconWidth).Named("imgIcon");

    // Placed beside the arrow group and not in it, so that either can be shown without the other.
    auto marker = Kit::Icon(pointer, "arrow", 76).Named("imgPointer").At(0, 96).Turn(180);
    marker.With<Sway>(Vec2(0.f, 12.f), 0.7f);
    pointer->imgPointer = marker;
}

} // namespace

Template ItemDirectorTemplate()
{
    return {"itemDirectorUI", BuildItemDirector};
}

CompassDirectorControllerUI& BuildCompassDirector(SceneObject& parent)
{
    // The layer's height sets how far the arrows travel: a parent 1920 high leaves 980, or 490
    // each way from the middle.
    auto display = Kit::Layer(parent, "compassDirector").Fill(0, kTopAndBottomMargin, 0, kTopAndBottomMargin);
    return *display.With<CompassDirectorControllerUI>();
}

} // namespace Vexlo
