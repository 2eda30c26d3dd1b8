/*
 * Runs the home tab: it shows or hides the ways into features, queues the popups that are due and
 * answers the buttons. Show does the full round at each opening of the screen, while RefreshTab
 * renews just the level text and the no-ads button. Purchases of the starter pack or of no ads
 * arrive as events and hide their button without waiting for the next round.
 */
#include "ui/home/tab_home.h"

#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/life_helper.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "gameplay/flow/game_play_group.h"
#include "platform/clock.h"
#include "progression/booster/group_booster_popup.h"
#include "progression/daily_reward/daily_reward_home_icon.h"
#include "progression/level_chest/level_progress.h"
#include "progression/piggy_bank/piggy_bank_controller.h"
#include "progression/piggy_bank/piggy_bank_home_button.h"
#include "progression/piggy_bank/popup_piggy_bank.h"
#include "progression/shop/iap_packs.h"
#include "progression/shop/offer_popups.h"
#include "progression/star_chest/star_progress.h"
#include "progression/treasure_hunt/treasure_hunt_progress.h"
#include "services/tracking/level_detail_events.h"
#include "ui/effects/ui_currency_effect.h"
#include "ui/home/screen_home.h"
#include "ui/lives/pop_up_refill_lives.h"
#include "ui/rating/popup_rating.h"
#include "ui/rating/rating_config.h"
#include "ui/settings/pop_up_home_settings.h"

#include <fmt/format.h>

namespace Vexlo
{

void TabHome::OnCreate()
{
    EventDispatcher::RegisterListener(this, EventList::IAP::BUY_NO_ADS_SUCCESSFULLY, &TabHome::OnBuyNoAds);
    EventDispatcher::RegisterListener(this, EventList::IAP::ON_BUY_STARTER_PACK, &TabHome::OnBuyStarter);
}

void TabHome::Init()
{
    btnSetting->onClick.Add(this, &TabHome::SettingBtnFunction);
    btnPlay->onClick.Add(this, &TabHome::PlayBtnFunction);
    btnRemoveAds->onClick.Add(this, &TabHome::RemoveAdsBtnFunction);
    btnCurrency->onClick.Add(this, &TabHome::CurrencyBtnFunction);
    btnStarterPackGift->onClick.Add(this, &TabHome::StarterPackBtnFunction);
}

// The popups open one after another, in the order in which they are queued here.
void TabHome::Show()
{
    // Buttons are settled first; then come the no-ads offer, the promotion, the rating and the
    // piggy bank, each only if it is due.
    CheckStateFeatureButtons();
    QueueOffersIfDue();
    QueueRatingIfDue();
    UpdatePiggyBank();
}

void TabHome::RefreshTab()
{
    UpdateNoAdsHome();
    txtLevel->SetText(fmt::format("LEVEL {}", playerData().level));
}

void TabHome::CheckStateFeatureButtons()
{
    HandleEnableHomeFeature(game().enableDaily, btnDailyReward->object(), [this] { btnDailyReward->CheckState(); });
    HandleEnableHomeFeature(game().enableTreasureHunt, treasureHuntProgress->object(),
                            [this] { treasureHuntProgress->OnShow(); });
    HandleEnableHomeFeature(game().enableLevelProgress, levelProgress->object(), [this] { levelProgress->OnShow(); });
    // Shares the switch of the level progress, so the two come and go together.
    HandleEnableHomeFeature(game().enableLevelProgress, starProgress->object(), [this] { starProgress->OnShow(); });
    // Hidden once ownedStarterPack is 1. The button has nothing to refresh, so no action is
    // passed.
    HandleEnableHomeFeature(playerData().ownedStarterPack != 1, btnStarterPackGift->object());
}

void TabHome::HandleEnableHomeFeature(bool isEnable, SceneObject& btn, const std::function<void()>& onShowAction)
{
    btn.SetActive(isEnable);
    // The object is active before its action runs, and an empty action is allowed.
    if (isEnable && onShowAction)
        onShowAction();
}

void TabHome::QueueOffersIfDue()
{
    constexpr int kFirstNoAdsOfferLevel = 6;
    const PlayerSecret& player = playerData();
    // All three must hold: isNoAds unset, level 6 or higher, and the clock at or past
    // nextShowTime, counted in ticks. At level 5 the offer waits whatever the time.
    if (!player.isNoAds && player.level >= kFirstNoAdsOfferLevel &&
        Platform::Clock::Now().ticks() >= ui().PopUpNoAds().nextShowTime)
        ui().EnqueuePopup(ui().PopUpNoAds());
    if (!ui().PopupPromotion().hasShowedThisSession && player.ownedStarterPack != 1 && player.isAutoShowFirstTime)
        ui().EnqueuePopup(ui().PopupPromotion());
}

void TabHome::UpdatePiggyBank()
{
    piggyBankHomeButton->SetActive(game().enablePiggyBank && piggyBankController().IsUnlock());
    // With the feature switched off, NoteHomeVisit is not called at all; otherwise its answer
    // decides on the popup.
    if (!game().enablePiggyBank || !piggyBankController().NoteHomeVisit())
        return;
    ui().PopupPiggyBank().piggyBankPosition = PiggyBankPosition::Home;
    ui().EnqueuePopup(ui().PopupPiggyBank());
}

void TabHome::QueueRatingIfDue()
{
    PlayerSecret& player = playerData();
    // A level asks at most once: after a request at level 12, lastLevelShowRating is 12 and
    // further visits at level 12 stop here, while at 13 IsDue decides.
    if (player.hasRated || player.lastLevelShowRating >= player.level || !config().ratingConfig->IsDue(player.level))
        return;
    // Noted when the popup is queued, so the request counts even if the player closes it
    // unanswered.
    player.lastLevelShowRating = player.level;
    ui().EnqueuePopup(ui().PopupRating());
}

void TabHome::UpdateNoAdsHome()
{
    // Only hides the button and never brings it back, so repeated calls do no harm.
    if (playerData().isNoAds)
        SetActive(btnRemoveAds, false);
}

void TabHome::OnBuyStarter()
{
    SetActive(btnStarterPackGift, false);
}

void TabHome::SettingBtnFunction()
{
    soundController().PlayClickBtnAudio();
    ui().ShowScreen(ui().PopUpHomeSettings());
}

void TabHome::PlayBtnFunction()
{
    // When CanPlay refuses, the refill popup takes the place of the game and the click sound is
    // skipped.
    if (!LifeHelper::CanPlay())
        return ui().ShowScreen(ui().PopUpRefillLives());
    // The booster popup gets the start of the game as its callback; coin levels, and levels
    // without an offer, raise NEW_GAME directly.
    if (BoosterPicker::IsOnOffer() && gamePlay().GetCurrentLevelType() != LevelType::Coin)
        ui().groupBoosterPopup->popupBoosterInGame->Show({BoosterId::BonusTime, BoosterId::BonusExp},
                                                         [] { gamePlay().StartGamePlay(); });
    else
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    soundController().PlayClickBtnAudio();
}

void TabHome::RemoveAdsBtnFunction()
{
    soundController().PlayClickBtnAudio();
    ui().EnqueuePopup(ui().PopUpNoAds());
    // Gives the pack's coin flight a target, since UICurrencyEffect::PlayEffectOnly does nothing
    // without one.
    ui().PopUpNoAds().iapNoAdsBonus->currencyEffect->goldEndPos = txtCurrentGold->object();
    services().PushEvent(TrackingEvent::ClickButton("homescreen_no_ads"));
}

void TabHome::CurrencyBtnFunction()
{
    soundController().PlayClickBtnAudio();
    ui().ScreenHome().RefreshUI(ScreenHomeTab::TabIAPShop);
}

void TabHome::StarterPackBtnFunction()
{
    services().PushEvent(TrackingEvent::ClickButton("homescreen_deal_1"));
    soundController().PlayClickBtnAudio();
    // QueueOffersIfDue skips the promotion while this flag is set.
    ui().PopupPromotion().hasShowedThisSession = false;
    ui().ShowScreen(ui().PopupPromotion());
}

} // namespace Vexlo
