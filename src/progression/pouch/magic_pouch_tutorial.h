#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class Button;
class RectTransform;
} // namespace Engine

namespace Vexlo
{

// Points at the pouch's information button until it is pressed.
class MagicPouchTutorial final : public _BaseBehaviour
{
public:
    Ref<Button> infoBtn;
    Ref<RectTransform> infoBtnRect;

    void RunTutorial();

    void OnStart() override;
    void OnDisable() override { CompleteTutorial(); }

private:
    void CompleteTutorial();
};

} // namespace Vexlo
