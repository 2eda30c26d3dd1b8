/*
 * Gives the shop tests a player at home with no gold and no starter pack, and the steps of a
 * purchase. Order() finds the pack and opens the store's dialog, Buy() also accepts it, and
 * ExpectNotice() waits until the result has come and gone. Start with StartAsCustomer() or another
 * start, and open a screen that shows the pack before ordering.
 */
#pragma once

#include "core/config/game.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "engine/canvas/scroll_view.h"
#include "platform/run_state.h"
#include "platform/sdk/store_stand_in.h"
#include "progression/shop/iap_consumable_id.h"
#include "progression/shop/pack_layout.h"
#include "support/fixtures/screens_test.h"
#include "ui/home/screen_home.h"

namespace Vexlo
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// A player at home who has bought nothing yet.
class ShopTest : public ScreensTest
{
protected:
    static Platform::StoreStandIn& Store() { return Platform::RunState<Platform::StoreStandIn>(); }

    void StartAsCustomer()
    {
        StartAtHome();
        playerData().ownedStarterPack = 0;
        playerData().SetGold(0);
        ReturnHome();
    }

    void ReturnHome()
    {
        ui().ShowScreen(ui().ScreenHome());
        Settle();
    }

    // Scrolls the open shop to the pack and presses it, which brings up the store's dialog.
    void Order(std::string_view productId)
    {
        const std::string pack = PackObjectName(productId);
        // Tries nine positions from top to bottom. The step of 0.125 is exact in binary, so the
        // last one is exactly 0. A pack already in view is tapped without scrolling, which also
        // lets Order() work where there is no shopScroll.
        for (float position = 1.f; position >= 0.f && !Sight::FindControl(pack); position -= 0.125f)
        {
            Sight::Find("shopScroll").at(0)->Require<ScrollView>().SetNormalizedPosition(position);
            Frame();
        }
        Tap(pack);
        Until("btnStoreBuy");
    }

    void Buy(std::string_view productId)
    {
        Order(productId);
        Tap("btnStoreBuy");
        ExpectNotice("successNotice");
    }

    void ExpectNotice(std::string_view notice)
    {
        Until(notice);
        // The popup has to close by itself within 1.1 seconds. Waiting for it keeps the next tap
        // from landing on the notice.
        WaitUntil([] { return !Sight::IsShown("PopUpPurchaseStatus"); }, "the notice to go", 1.1f);
        Frame();
    }
};

} // namespace Vexlo
