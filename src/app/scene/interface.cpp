/*
 * Builds the game's interface, nearly all of it under one canvas. The order of the build calls is
 * the order of drawing, so moving a call changes what covers what. BuildInterface makes the canvas
 * and the main screens, then the popups, and the overlays last. The canvas's UIGroup collects
 * references to some of these parts, and the home screen's coin text is handed on to the popups
 * that take it.
 */
#include "app/scene/game_scene.h"

#include "core/screens/ui_group.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/flow/game_play_group.h"
#include "platform/application.h"
#include "progression/booster/group_booster_popup.h"
#include "progression/daily_reward/popup_daily_reward.h"
#include "progression/gift_code/popup_gift_code.h"
#include "progression/level_chest/popup_level_chest.h"
#include "progression/piggy_bank/popup_piggy_bank.h"
#include "progression/rewards/chest_layout.h"
#include "progression/rewards/popup_claim_rewards.h"
#include "progression/shop/offer_popups.h"
#include "progression/shop/pop_up_iap.h"
#include "progression/shop/pop_up_purchase_status.h"
#include "progression/star_chest/popup_star_chest.h"
#include "progression/treasure_hunt/pop_up_treasure_hunt_info.h"
#include "progression/treasure_hunt/popup_reward_treasure_hunt.h"
#include "progression/treasure_hunt/popup_treasure_hunt.h"
#include "services/consent/consent_controller.h"
#include "tools/shop_test/screen_shop_test.h"
#include "ui/effects/effect_group.h"
#include "ui/home/screen_home.h"
#include "ui/home/tab_home.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/kit/kit.h"
#include "ui/lives/pop_up_refill_lives.h"
#include "ui/loading/screen_fake_loading.h"
#include "ui/loading/screen_loading.h"
#include "ui/native/native_dialog_view.h"
#include "ui/native/test_ad_view.h"
#include "ui/rating/popup_rating.h"
#include "ui/results/screen_level_lose.h"
#include "ui/results/screen_level_win.h"
#include "ui/settings/pop_up_home_settings.h"
#include "ui/toasts/toast_group.h"
#include "ui/tutorial/high_light_canvas.h"

namespace Vexlo
{
namespace
{

// The GamePlayGroup must already be in the scene, as it is given the canvas's camera here.
// StartGame builds the modules and the world before the interface for this to hold.
SceneObject& BuildCanvas()
{
    SceneObject& canvas = Scene::Create("Canvas");
    UIGroup& manager = canvas.Add<UIGroup>();
    manager.canvas = canvas.Add<Canvas>();
    manager.canvasScaler = canvas.Add<CanvasScaler>();
    canvas.Add<GraphicRaycaster>();
    Scene::Find<GamePlayGroup>()->uiCamera = manager.canvas->worldCamera();
    return canvas;
}

// A popup lies above those that can open it.
void BuildPopups(SceneObject& canvas, SceneObject& homeCoins)
{
    // Require finds the UIGroup that BuildCanvas put on this same object, so the canvas passed in
    // must be that one.
    canvas.Require<UIGroup>().groupBoosterPopup = BuildGroupBoosterPopup(canvas);
    BuildPopupDailyReward(canvas);
    BuildPopupLevelChest(canvas);
    BuildPopupStarChest(canvas);
    BuildPopupTreasureHunt(canvas);
    BuildPopUpHomeSettings(canvas);
    BuildPopupRating(canvas);
    BuildPopUpTreasureHuntInfo(canvas);
    BuildPopUpNoAds(canvas, homeCoins);
    BuildPopupPromotion(canvas, homeCoins);
    BuildPopupPiggyBank(canvas, homeCoins);
    // It can come to the front of its siblings, and must stay behind what follows.
    BuildPopupGiftCode(Kit::Layer(canvas, "giftCodeLayer"));
    // The gift code popup has a layer as its parent, so coming to the front moves it only within
    // that layer. This popup, built after the layer, still covers it.
    BuildPopUpRefillLives(canvas, homeCoins);
}

// These come up at the end of a flight, whatever the player has opened meanwhile.
void BuildClaimPopups(SceneObject& canvas)
{
    UIGroup& manager = canvas.Require<UIGroup>();
    BuildPopupRewardTreasureHunt(canvas);
    // One builder makes the popups of both chests. The name and the look tell them apart, and the
    // UIGroup keeps each in a field of its own.
    manager.PopupClaimRewardsLevelChest =
        BuildPopupClaimRewards(canvas, "PopupClaimRewardsLevelChest", kLevelChestLook);
    manager.PopupClaimRewardsStarChest = BuildPopupClaimRewards(canvas, "PopupClaimRewardsStarChest", kStarChestLook);
}

void BuildOverlays(SceneObject& canvas)
{
    BuildHighLightCanvas(canvas);
    BuildEffectGroup(canvas);
    BuildToastGroup(canvas);
    // BuildControllers looks this screen up with Scene::Find to give it to the
    // FirebaseRemoteController, so it must exist before the controllers are built.
    BuildScreenLoading(canvas);
    BuildConsentController(canvas);
    BuildTestAdView();
    BuildNativeDialogView();
}

} // namespace

// From back to front, here and in each of the functions above.
void BuildInterface()
{
    SceneObject& canvas = BuildCanvas();
    // The object that carries the home tab's gold text. The home screen must therefore be built
    // before BuildPopups, which passes it to the offers, the piggy bank and the lives refill.
    SceneObject& homeCoins = BuildScreenHome(canvas).tabHome->txtCurrentGold->object();
    BuildScreenInGame(canvas);
    BuildScreenLevelWin(canvas);
    BuildScreenLevelLose(canvas);

    BuildPopups(canvas, homeCoins);
    // The shop lies above whatever the player can be short of coins for.
    BuildPopUpIAP(canvas);
    // Created in the editor profile alone. Its place here puts it above the shop and below the
    // claim popups.
    if (Platform::Application::isEditor())
        BuildScreenShopTest(canvas);
    BuildClaimPopups(canvas);
    BuildScreenFakeLoading(canvas);
    // Built after the shop and the fake loading screen, so that the status of a purchase shows
    // over both.
    BuildPopUpPurchaseStatus(canvas);
    BuildOverlays(canvas);
}

} // namespace Vexlo
