#include "app/scene/game_scene.h"

#include "core/lifecycle/event_controller.h"
#include "core/save/data_controller.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "core/sound/vibration_controller.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/helpers/helper_controller.h"
#include "progression/booster/booster_controller.h"
#include "progression/currency/currency_controller.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "progression/gift_code/gift_code_controller.h"
#include "progression/level_chest/level_chest_controller.h"
#include "progression/piggy_bank/piggy_bank_controller.h"
#include "progression/pouch/magic_pouch_controller.h"
#include "progression/reward_coin/reward_coin_controller.h"
#include "progression/shop/in_app_purchase_controller.h"
#include "progression/star_chest/star_chest_controller.h"
#include "progression/treasure_hunt/treasure_hunt_controller.h"
#include "services/ab_test/ab_test_controller.h"
#include "services/ads/ads_controller.h"
#include "services/notifications/notification_controller.h"
#include "services/remote/firebase_remote_controller.h"
#include "tools/testers/cheat_code_controller.h"
#include "tools/testers/test_controller.h"
#include "ui/loading/screen_loading.h"
#include "ui/results/ui_controller.h"
#include "ui/tutorial/tutorial_controller.h"

namespace Vexlo
{
namespace
{

template <class T, class... Args>
T& AddController(SceneObject& dispatcher, Args... args)
{
    return dispatcher.CreateChild(TypeName(typeid(T))).Add<T>(args...);
}

} // namespace

// This order is the order of every lifecycle call and of every delivery on the controller bus.
void BuildControllers()
{
    SceneObject& dispatcher = Scene::Create("EventController");

    // The hub builds the stores, the save service reads them, and the A/B tests set the switches that the rest read.
    AddController<ServicesController>(dispatcher);
    AddController<DataController>(dispatcher);
    AddController<ABTestController>(dispatcher);

    // The player's stocks, sound and haptics.
    AddController<CurrencyController>(dispatcher);
    AddController<HelperController>(dispatcher);
    AddController<BoosterController>(dispatcher);
    AddController<SoundController>(dispatcher);
    AddController<VibrationController>(dispatcher);

    // Ahead of the game flow, so that it judges a win by the level that was won, not by the next.
    AddController<MagicPouchController>(dispatcher);

    // The game flow, then those who answer to what it has done.
    AddController<FirebaseRemoteController>(dispatcher).screenLoading = Scene::Find<ScreenLoading>();
    AddController<GameController>(dispatcher);
    AddController<UIController>(dispatcher);
    AddController<TutorialController>(dispatcher);

    // Progression and the shop.
    AddController<DailyRewardController>(dispatcher);
    AddController<LevelChestController>(dispatcher);
    AddController<StarChestController>(dispatcher);
    AddController<TreasureHuntController>(dispatcher);
    AddController<InAppPurchaseController>(dispatcher);
    AddController<PiggyBankController>(dispatcher);
    AddController<RewardCoinController>(dispatcher);
    AddController<GiftCodeController>(dispatcher);

    // Advertising, notifications and the testers' entries.
    AddController<AdsController>(dispatcher);
    AddController<NotificationController>(dispatcher);
    AddController<CheatCodeController>(dispatcher);
    if (Platform::Application::isEditor())
        AddController<TestController>(dispatcher, StartGame);

    dispatcher.Add<EventController>();
}

} // namespace Vexlo
