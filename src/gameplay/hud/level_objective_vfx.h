#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"

namespace Vexlo
{

// The icon of a swallowed item on its way to the objective bar.
class LevelObjectiveVfx : public _BaseBehaviour
{
public:
    Ref<Image> imgIcon;
    float baseWidth = 130.f; // Canvas units as it sets off.
    Ref<RectTransform> rectTransform;

    void Reset() { object().SetLocalScale(1.f); }
    void SetAnchorPosition(const Vec2& position) { rectTransform->SetAnchoredPosition(position); }
    void SetSprite(const Sprite& sprite);
    RectTransform& GetRectTransform() const { return *rectTransform; }
    void ReachToTarget() {}
};

Template LevelObjectiveVfxTemplate();

} // namespace Vexlo
