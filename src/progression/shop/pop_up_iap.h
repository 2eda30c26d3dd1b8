#pragma once

#include "core/screens/screen_ui.h"
#include "progression/shop/iap_position.h"
#include "progression/shop/shop_shelves.h"

namespace Vexlo
{

class IAPPackage;

// The shop over whatever the player lacked the coins for.
class PopUpIAP final : public ScreenUI, public ShopShelves
{
public:
    Ref<Button> btnClose;
    IAPPosition iapPosition = IAPPosition::Home;
    std::vector<Ref<IAPPackage>> iapPackages;

    // Sets the position and shows the popup through the screen manager.
    static void Open(IAPPosition position);

    void Show() override;
    void Hide() override;

    void OnCreate() override;
    void OnStart() override;
};

PopUpIAP& BuildPopUpIAP(SceneObject& parent);

} // namespace Vexlo
