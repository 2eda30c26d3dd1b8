#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/selectable.h"

namespace Engine
{

// A control that tells of each tap.
class Button final : public Selectable
{
public:
    Signal<> onClick;

private:
    void OnTapped() override { onClick(); }
};

} // namespace Engine
