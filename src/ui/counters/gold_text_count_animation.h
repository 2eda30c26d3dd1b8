#pragma once

#include "ui/counters/ui_text_count_animation.h"

namespace Vexlo
{

// Keeps the label on its object at the player's coins.
class GoldTextCountAnimation final : public UITextCountAnimation
{
public:
    void OnEnable() override;
    void OnStart() override;

private:
    void OnGoldChanged();
};

} // namespace Vexlo
