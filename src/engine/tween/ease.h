#pragma once

namespace Engine
{

// The standard easing curves. "In" starts slowly, "Out" ends slowly.
// clang-format off
enum class Ease
{
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The curve at `t`: exactly 0 up to 0 and exactly 1 from 1 on. Back and Elastic leave that range in between.
float Evaluate(Ease ease, float t);

} // namespace Engine
