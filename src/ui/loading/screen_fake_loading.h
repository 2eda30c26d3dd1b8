#pragma once

#include "core/screens/screen_ui.h"

namespace Vexlo
{

// Holds the player's taps back while a purchase runs.
class ScreenFakeLoading final : public ScreenUI
{};

ScreenFakeLoading& BuildScreenFakeLoading(SceneObject& parent);

} // namespace Vexlo
