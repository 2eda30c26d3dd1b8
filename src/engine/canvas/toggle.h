#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/selectable.h"

namespace Engine
{

// A switch that a tap turns over. It has no look of its own: that is for the listeners.
class Toggle final : public Selectable
{
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool isOn)
    {
        if (std::exchange(m_IsOn, isOn) != isOn)
            onValueChanged(isOn);
    }

private:
    void OnTapped() override { SetIsOn(!m_IsOn); }

    bool m_IsOn = true;
};

} // namespace Engine
