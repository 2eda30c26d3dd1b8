#include "gameplay/hole/hole_xp_bar.h"

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace Vexlo
{

void HoleXpBar::SetAmount(float amount, bool lerp)
{
    constexpr float kFillTime = 0.2f; // seconds

    // Or a fill that is still under way would undo this one.
    m_Filling.Kill();
    if (lerp)
        m_Filling = Tween::Fill(mainImage, amount, kFillTime);
    else
        mainImage->SetFillAmount(amount);

    const float scale = Lerp(minScale, maxScale, Clamp01(amount));
    object().SetLocalScale({scale, scale, 1.f});
}

} // namespace Vexlo
