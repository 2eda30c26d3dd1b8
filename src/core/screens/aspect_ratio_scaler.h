#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// Shrinks a popup's panel, in its own shape, where it would not fit into its parent. The popup asks at each show.
class AspectRatioScaler : public Component
{
public:
    void UpdateRect();
};

} // namespace Vexlo
