#pragma once

#include "core/registry/base_behaviour.h"
#include "progression/shop/shop_shelves.h"

namespace Engine
{
class Button;
}

namespace Vexlo
{

// The shop as a tab of the home screen.
class TabIAPShop final : public _BaseBehaviour, public ShopShelves
{
public:
    Ref<Button> btnCloseShop;

    void OnCreate() override;
};

TabIAPShop& BuildTabIAPShop(SceneObject& parent);

} // namespace Vexlo
