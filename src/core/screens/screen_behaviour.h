#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/button.h"

namespace Vexlo
{

// A component that wires buttons.
class ScreenBehaviour : public _BaseBehaviour
{
public:
    // Makes `action` the button's one listener. Either may be missing.
    virtual void SetEvent(const Ref<Button>& button, std::function<void()> action);

    template <std::derived_from<ScreenBehaviour> Self>
    void SetEvent(const Ref<Button>& button, void (Self::*method)())
    {
        SetEvent(button, std::bind_front(method, &dynamic_cast<Self&>(*this)));
    }
};

} // namespace Vexlo
