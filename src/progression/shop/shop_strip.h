#pragma once

#include "core/prelude.h"

namespace Engine
{
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Vexlo
{

class UIScrollIndices;

// The lose screen's pages of packs. It keeps the dots in step, as the starter pack's page goes once that is owned.
class ShopStrip final : public Component
{
public:
    Ref<ScrollView> scroll;
    Ref<UIScrollIndices> indices;
    Ref<SceneObject> starterPage;

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};

RectTransform& BuildShopStrip(SceneObject& parent, SceneObject& coinCounter);

} // namespace Vexlo
