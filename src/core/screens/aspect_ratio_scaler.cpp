/*
 * Scales an object down evenly until it fits its parent, and never enlarges it.
 */
#include "core/screens/aspect_ratio_scaler.h"

#include "engine/canvas/rect_transform.h"

namespace Vexlo
{

void AspectRatioScaler::UpdateRect()
{
    const Vec2 room = Ref(object().parent())->Require<RectTransform>().size();
    // A panel of 1000 by 500 in a room of 800 by 600 gives 0.8 and 1.2, so 0.8 is used. The floor
    // of 1 prevents a division by zero.
    const Vec2 fit = room / glm::max(object().Require<RectTransform>().size(), 1.f);
    object().SetLocalScale(std::min({fit.x, fit.y, 1.f}));
}

} // namespace Vexlo
