#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Vexlo
{

// Makes room for the tweens ahead of time, so that the first busy moment does not pay for it.
class TweenSettings : public Component
{
public:
    int tweenersCapacity = 200;
    int sequencesCapacity = 50;

private:
    void OnCreate() override { Tween::SetCapacity(tweenersCapacity, sequencesCapacity); }
};

} // namespace Vexlo
