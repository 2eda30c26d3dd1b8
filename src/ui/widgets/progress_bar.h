#pragma once

#include "core/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace Vexlo
{

// Fills a bar, and writes "3/10" on it.
inline void ShowProgress(Image& fill, Text& label, int value, int target)
{
    fill.SetFillAmount(static_cast<float>(value) / static_cast<float>(target));
    label.SetText(fmt::format("{}/{}", value, target));
}

} // namespace Vexlo
