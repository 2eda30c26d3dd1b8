#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/selectable.h"

namespace Engine
{

class Button final : public Selectable
{
public:
    Signal<> onClick;

private:
    void OnTapped() override { onClick(); }
};

} // namespace Engine
