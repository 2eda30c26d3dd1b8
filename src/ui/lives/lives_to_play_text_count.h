#pragma once

#include "ui/counters/ui_text_count_animation.h"

namespace Engine
{
class Image;
} // namespace Engine

namespace Vexlo
{

// Keeps the label on its object at the player's lives, or gives way to the infinity mark.
class LivesToPlayTextCount final : public UITextCountAnimation
{
public:
    Ref<Image> imgInfinity;

    // Also shows or hides the mark.
    bool HasInfiniteLife();

    void OnEnable() override;
    void OnStart() override;

private:
    void OnLivesChanged();
};

} // namespace Vexlo
