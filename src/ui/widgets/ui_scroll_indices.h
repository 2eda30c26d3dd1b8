#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class RectTransform;
}

namespace Vexlo
{

// One row of dots, with a "current" and an "other" mark for each page.
struct ScrollImageIndices
{
    Ref<SceneObject> parentObj;
    std::vector<Ref<SceneObject>> imgOn;
    std::vector<Ref<SceneObject>> imgOff;

    void SetIndex(const RectTransform* page, int index) const;
};

// The dots under a scroll view of two or three pages.
class UIScrollIndices final : public _BaseBehaviour
{
public:
    int totalIndex = 3;
    std::array<ScrollImageIndices, 2> scrollImageIndices; // for three pages, then for two

    // Any other count shows no dots.
    void OnTotalsItemUpdate(int totalIndices);
    void SetIndex(const RectTransform* page, int index) const;
};

// The dots are centred on `holder`.
UIScrollIndices& BuildScrollIndices(SceneObject& holder);

} // namespace Vexlo
