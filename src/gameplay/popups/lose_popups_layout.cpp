/*
 * Builds the popups that follow a loss. The two that offer to play on share BuildOffers, which
 * frames the panel and adds the buttons and the warning, and BuildFace, which adds a layer for
 * what differs between them. BuildOffers has to run first, because BuildFace reads the popupBG and
 * btnPlayOn that it sets. The level-failed popup has no such offers and is put together on its
 * own.
 */
#include "core/config/game_config.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/hud/group_currency_result.h"
#include "gameplay/popups/group_level_failed.h"
#include "gameplay/popups/group_lose_reason.h"
#include "gameplay/popups/group_lose_reason_confirm.h"
#include "gameplay/popups/stakes_layout.h"
#include "progression/booster/group_booster_in_level_fail.h"
#include "ui/kit/kit.h"

#include <fmt/format.h>

namespace Vexlo
{

namespace
{

constexpr float kWidth = 900.f;

// Frames the popup and puts the two offers at its foot. Returns the ad button.
Ref<Button> BuildOffers(PlayOnPopup& popup, std::string_view title, bool isByBomb, std::string adButtonName)
{
    auto panel = Kit::PopupFrame(popup, title, {kWidth, 0}, Kit::Tone::Red);
    popup.isShowBlackPanel = false;
    // Picks the ad rule and the tracking names later on, so a popup built for a bomb doesn't suit
    // a loss on time.
    popup.isByBomb = isByBomb;
    popup.popupBG = panel;
    // UpdateUIByRewardConfig applies this to popupBG at each Show, by whether the ad offer is on.
    popup.mainPanelConfig = Kit::AdLayouts({kWidth, 970}, 170, 160);

    // The price is left blank here; Show writes it.
    popup.btnPlayOn = Kit::PriceButton(panel, "btnPlayOn", "Play On", "", Kit::Tone::Green, {700, 160}).Top(0, 800);
    popup.txtNumberCoinPlayOn = Kit::Caption(popup.btnPlayOn->object()).Named("txtNumberCoinPlayOn");
    // Returned rather than stored, as each popup keeps it in a field of its own. That field must
    // be set before OnCreate, which reads it through adButton().
    auto adButton =
        Kit::IconTextButton(panel, std::move(adButtonName), "video", "Free", Kit::Tone::Blue, {700, 150}).Top(0, 965);
    popup.txtBtnWatchAds = Kit::Caption(adButton).Named("txtBtnWatchAds");

    // Off until a player without enough coins presses Play On. Centred at 625 and 150 high, it
    // spans 550 to 700 and ends above the Play On button, which starts at 720.
    auto warning = Kit::Plate(panel, "notEnoughGoldWarning", "notice", {700, 150}).Top(0, 625).Off();
    Kit::Label(warning, "txtWarning", "Not enough coins!", Kit::kNumber.In(Kit::kYellow)).Fill(30, 0, 30, 0);
    popup.notEnoughGoldWarning = warning;
    return adButton;
}

// Under the warning, which was added before it.
SceneObject& BuildFace(PlayOnPopup& popup)
{
    auto face = Kit::Layer(popup.popupBG->object(), "face");
    // A new layer comes last among its siblings and would cover the buttons and the warning.
    // Taking the index of btnPlayOn, the first of them to be added, puts the face beneath them
    // all.
    face.object().SetSiblingIndex(popup.btnPlayOn->object().siblingIndex());
    return face;
}

} // namespace

GroupLoseReason& BuildGroupLoseReason(SceneObject& parent, bool isByBomb)
{
    auto popup = Kit::Screen<GroupLoseReason>(parent).Named(isByBomb ? "groupLoseReasonBoom" : "groupLoseReasonTimeUp");
    popup->btnWatchAds = BuildOffers(*popup, isByBomb ? "Boom!" : "Time's Up!", isByBomb, "btnWatchAds");

    SceneObject& face = BuildFace(*popup);
    Kit::Rays(face, 600, Kit::kAmber).Top(0, 350);
    Kit::Icon(face, isByBomb ? "bomb" : "clock", 360).Top(0, 340);
    // Read once, while building. With 30 it gives "+30s" and "Add 30 seconds"; the time that an ad
    // brings is a separate value, shown on the ad button.
    const int seconds = config().gamePlayConfig->reviveTimeForTimer;
    if (!isByBomb)
        Kit::Label(face, "txtBonus", fmt::format("+{}s", seconds), Kit::kTitle.Sized(100).In(Kit::kLime))
            .Top(160, 470)
            .Turn(8);
    const std::string offer = isByBomb ? "You swallowed a bomb!\nRevive and keep going."
                                       : fmt::format("Add {} seconds\nand keep going!", seconds);
    // Spans 555 to 695, so the warning hides it while it is up.
    Kit::Label(face, "txtOffer", offer, Kit::kBody).Size(740, 140).Top(0, 625);
    return *popup;
}

GroupLoseReasonConfirm& BuildGroupLoseReasonConfirm(SceneObject& parent, bool isByBomb)
{
    auto popup = Kit::Screen<GroupLoseReasonConfirm>(parent).Named(isByBomb ? "groupLoseReasonConfirmBoom"
                                                                            : "groupLoseReasonConfirmTimeUp");
    popup->btnAds = BuildOffers(*popup, "Give Up?", isByBomb, "btnAds");
    SceneObject& face = BuildFace(*popup);
    // Reaches from 140 down to 390, where the stakes begin.
    Kit::Icon(face, "heart_broken", 250).Top(0, 265);
    popup->groupCurrencyResult = BuildStakes(face, "If you give up, you will lose");
    return *popup;
}

GroupLevelFailed& BuildGroupLevelFailed(SceneObject& parent)
{
    auto popup = Kit::Screen<GroupLevelFailed>(parent).Named("groupLevelFailed");
    auto panel = Kit::PopupFrame(*popup, "Level Failed", {kWidth, 1020}, Kit::Tone::Red);
    popup->isShowBlackPanel = false;

    // Shares the panel with groupBooster, and the popup shows one in place of the other.
    auto face = Kit::Layer(panel, "groupDefault");
    Kit::Figure(face, "mascot", "mascot/mascot", "sulk").Top(0, 530)->skeleton().SetSkin("sad");
    Kit::Label(face, "txtCheer", "Have another go!", Kit::kBody).Top(0, 680);
    popup->groupDefault = face;
    popup->groupBooster = BuildGroupBoosterInLevelFail(panel);

    // Sits on the panel and not in the face, so it stays when groupDefault is switched off.
    popup->btnRetry = Kit::IconTextButton(panel, "btnRetry", "retry", "Retry").Bottom(0, 180);
    return *popup;
}

} // namespace Vexlo
