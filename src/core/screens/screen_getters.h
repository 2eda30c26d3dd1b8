/*
 * Gives each screen class a named accessor that looks it up in `Pool` on every call. Nothing is
 * cached or owned here, so a screen that has been destroyed is reported as missing instead of
 * being returned. The lookup uses the exact class, and a screen files itself under its run-time
 * class in `LocateScreen`, so that must have run first, and a subclass is not found under its
 * base.
 */
#pragma once

#include "core/registry/pool.h"

namespace Vexlo
{

// Declarations are enough here because `Pool::Get` is compiled only where a getter is called. A
// misspelled class name therefore compiles in this header and fails at the first caller.
class PopupDailyReward;
class PopupGiftCode;
class PopUpHomeSettings;
class PopUpIAP;
class PopupLevelChest;
class PopUpNoAds;
class PopupPiggyBank;
class PopupPromotion;
class PopUpPurchaseStatus;
class PopupRating;
class PopUpRefillLives;
class PopupRewardTreasureHunt;
class PopupStarChest;
class PopupTreasureHunt;
class PopUpTreasureHuntInfo;
class ScreenFakeLoading;
class ScreenHome;
class ScreenInGame;
class ScreenLevelLose;
class ScreenLevelWin;

// The registered screens by name, as in `ui().ScreenHome()`; one that is not in the scene throws. They are templates
// only so that this header needs none of theirs: a caller includes the headers of those it uses.
class ScreenGetters
{
public:
    // clang-format off
    template <class T = Vexlo::ScreenHome> static T& ScreenHome() { return Pool::Get<T>(); }
    // The `Vexlo::` prefix is needed because inside this class the plain name means the getter,
    // which hides the screen class of the same name. As the template argument has a default, a
    // call needs no angle brackets.
    template <class T = Vexlo::ScreenInGame> static T& ScreenInGame() { return Pool::Get<T>(); }
    template <class T = Vexlo::ScreenLevelWin> static T& ScreenLevelWin() { return Pool::Get<T>(); }
    template <class T = Vexlo::ScreenLevelLose> static T& ScreenLevelLose() { return Pool::Get<T>(); }
    template <class T = Vexlo::ScreenFakeLoading> static T& ScreenFakeLoading() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopUpRefillLives> static T& PopUpRefillLives() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopUpHomeSettings> static T& PopUpHomeSettings() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupRating> static T& PopupRating() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopUpTreasureHuntInfo> static T& PopUpTreasureHuntInfo() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopUpIAP> static T& PopUpIAP() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupPromotion> static T& PopupPromotion() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopUpNoAds> static T& PopUpNoAds() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopUpPurchaseStatus> static T& PopUpPurchaseStatus() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupDailyReward> static T& PopupDailyReward() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupTreasureHunt> static T& PopupTreasureHunt() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupRewardTreasureHunt> static T& PopupRewardTreasureHunt() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupStarChest> static T& PopupStarChest() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupLevelChest> static T& PopupLevelChest() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupGiftCode> static T& PopupGiftCode() { return Pool::Get<T>(); }
    template <class T = Vexlo::PopupPiggyBank> static T& PopupPiggyBank() { return Pool::Get<T>(); }
    // clang-format on
};

} // namespace Vexlo
