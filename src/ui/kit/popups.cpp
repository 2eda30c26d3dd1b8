#include "ui/kit/kit.h"

namespace Vexlo::Kit
{

Widget<Image> Shade(SceneObject& parent, std::string name, const Color& color)
{
    return Layer(parent, std::move(name)).With<Image>().Tint(color);
}

void Frame(const Widget<RectTransform>& panel, std::string_view title, Tone ribbon)
{
    Plate(panel, "frame", "panel", {}).Fill()->raycastTarget = true;
    Ribbon(panel, title, panel->size().x - 170.f, ribbon).Top(0, 30);
}

} // namespace Vexlo::Kit
