/*
 * Gives every event one constant, so that the code that raises it and the code that listens agree
 * on its text. The text is what identifies an event: the feature bus and the notification board
 * look their listeners up by it, and two constants with equal text on one channel would share
 * listeners. Those two keep separate tables, so raising a name on the wrong one reaches nobody who
 * listens on the other. The namespaces only group the constants and have no effect on delivery, so
 * the text itself must stay unique within a channel.
 */
#pragma once

#include <string_view>

// The names of all events, sorted by the channel that carries them: the controller bus (`EventController`), the
// feature bus (`EventDispatcher`) or the notification board (`Observer`). "GamePlay." and "Gameplay." differ.
namespace Vexlo::EventList
{

using Name = std::string_view;

// Controller bus
inline constexpr Name NONE = "NONE";
// Has no prefix, so its text must differ from every other name on the bus by itself.
inline constexpr Name SAVE_DATA = "SAVE_DATA";

namespace RewardCoin
{
// Feature bus
inline constexpr Name ON_DAY_RESET = "ON_DAY_RESET";
// The constants of this namespace carry no "RewardCoin." in their text, so another feature must
// not reuse the bare words on the feature bus.
inline constexpr Name ON_CLAIM_BECOME_AVAILABLE = "ON_CLAIM_BECOME_AVAILABLE";
inline constexpr Name ON_REWARD_CLAIMED = "ON_REWARD_CLAIMED";
} // namespace RewardCoin

namespace GamePlay
{
// Controller bus
inline constexpr Name APPLY_AB_TEST = "GamePlay.APPLY_AB_TEST";
inline constexpr Name NEW_GAME = "GamePlay.NEW_GAME";
inline constexpr Name LEVEL_WIN = "GamePlay.LEVEL_WIN";
inline constexpr Name LEVEL_LOSE = "GamePlay.LEVEL_LOSE";
inline constexpr Name LEVEL_SKIP = "GamePlay.LEVEL_SKIP";
inline constexpr Name LEVEL_CONTINUE = "GamePlay.LEVEL_CONTINUE";
inline constexpr Name LEVEL_CLEAR = "GamePlay.LEVEL_CLEAR";
inline constexpr Name END_LEVEL_ADS = "GamePlay.END_LEVEL_ADS";
inline constexpr Name IAP_PRODUCT_REQUEST = "GamePlay.IAP_PRODUCT_REQUEST";
// Spelled "Gameplay.", unlike the other controller bus names of this namespace. Use the constant:
// a literal with "GamePlay." would name a different event.
inline constexpr Name ON_SOUND_SETTINGS = "Gameplay.ON_SOUND_SETTINGS";

// Feature bus
inline constexpr Name COLLECT_ITEM = "GamePlay.COLLECT_ITEM";
inline constexpr Name COLLECT_OBJECTIVE_ITEM_NEEDED_FOR_UI = "GamePlay.COLLECT_OBJECTIVE_ITEM_NEEDED_FOR_UI";
// From here to the end of the feature bus group the prefix is "Gameplay."; the two names above
// have "GamePlay.".
inline constexpr Name COLLECT_SPECIAL_ITEM_FOR_UI = "Gameplay.COLLECT_SPECIAL_ITEM_FOR_UI";
inline constexpr Name UPDATE_CAMERA_TARGET = "Gameplay.UPDATE_CAMERA_TARGET";
inline constexpr Name TIMER_TIME_OUT = "Gameplay.TIMER_TIME_OUT";
inline constexpr Name USER_USE_HELPER = "Gameplay.USER_USE_HELPER";
inline constexpr Name TURN_ON_COMPASS_DIRECTOR = "Gameplay.TURN_ON_COMPASS_DIRECTOR";
inline constexpr Name PAUSE_GAME = "Gameplay.PAUSE_GAME";
inline constexpr Name RESUME_GAME = "Gameplay.RESUME_GAME";
inline constexpr Name UPDATE_CURRENCY_UI = "Gameplay.UPDATE_CURRENCY_UI";
inline constexpr Name ADD_TIME_FOR_TIMER = "Gameplay.ADD_TIME_FOR_TIMER";
inline constexpr Name REVIVE_GAME = "Gameplay.REVIVE_GAME";
// The text says more than the constant does, so a search for the one does not find the other in
// logs or literals.
inline constexpr Name COMPLETE_HELPER = "Gameplay.COMPLETE_FROZEN_TIME_HELPER";
inline constexpr Name START_TUTORIAL = "Gameplay.START_TUTORIAL";
inline constexpr Name USE_BOOSTER = "Gameplay.USE_BOOSTER";
inline constexpr Name ON_BOOSTER_COLLECTED = "Gameplay.ON_BOOSTER_COLLECTED";
inline constexpr Name SHOW_ANIM_SPAWN_BOOSTER = "Gameplay.SHOW_ANIM_SPAWN_BOOSTER";
inline constexpr Name SPAWN_BOOSTER_ITEM = "Gameplay.SPAWN_BOOSTER_ITEM";
inline constexpr Name CHEAT_SPECIAL_OBJECT = "Gameplay.CHEAT_SPECIAL_OBJECT";
inline constexpr Name ON_LEVEL_LOADED = "Gameplay.ON_LEVEL_LOADED";
inline constexpr Name ON_LEVEL_DEBUG_LOADED = "Gameplay.ON_LEVEL_DEBUG_LOADED";

// Notification board
inline constexpr Name GOLD_CHANGE = "GamePlay.GOLD_CHANGE";
// Names on the board are sent with a list of payloads, where the feature bus sends a single one,
// so moving a name between the two means changing its listeners as well.
inline constexpr Name LIVES_TO_PLAY_CHANGE = "GamePlay.LIVES_TO_PLAY_CHANGE";
inline constexpr Name UPDATE_HELPER_UI = "Gameplay.UPDATE_HELPER_UI";
// The outcome of a purchase is announced on the board, while IAP_PRODUCT_REQUEST belongs to the
// controller bus.
inline constexpr Name IAP_PURCHASE_SUCCESS = "Gameplay.IAP_PURCHASE_SUCCESS";
inline constexpr Name IAP_PURCHASE_FAIL = "Gameplay.IAP_PURCHASE_FAIL";
inline constexpr Name UPDATE_BOOSTER_UI = "Gameplay.UPDATE_BOOSTER_UI";

// Not in use
inline constexpr Name SPAWN_ALLY = "GamePlay.SPAWN_ALLY";
inline constexpr Name SPAWN_ENEMY = "GamePlay.SPAWN_ENEMY";
inline constexpr Name HELPER_TUTORIAL = "Gameplay.HELPER_TUTORIAL";
} // namespace GamePlay

namespace StarChest
{
// Feature bus
inline constexpr Name CHEAT_ADD_STAR = "Gameplay.CHEAT_ADD_STAR";
// The text begins with "Gameplay.", not with the name of the chest. Only the ending STAR keeps
// these names apart from those of the level chest, which travel on the same bus.
inline constexpr Name CHEAT_SET_STAR = "Gameplay.CHEAT_SET_STAR";
inline constexpr Name CHEAT_ADD_REWARD_LEVEL_STAR = "Gameplay.CHEAT_ADD_REWARD_LEVEL_STAR";
inline constexpr Name CHEAT_SET_REWARD_LEVEL_STAR = "Gameplay.CHEAT_SET_REWARD_LEVEL_STAR";
} // namespace StarChest

namespace LevelChest
{
// Feature bus
inline constexpr Name CHEAT_ADD_LEVEL = "Gameplay.CHEAT_ADD_LEVEL";
inline constexpr Name CHEAT_SET_LEVEL = "Gameplay.CHEAT_SET_LEVEL";
// The doubled LEVEL is deliberate in effect: the first belongs to "reward level", the second
// stands where the star chest has STAR.
inline constexpr Name CHEAT_ADD_REWARD_LEVEL_LEVEL = "Gameplay.CHEAT_ADD_REWARD_LEVEL_LEVEL";
inline constexpr Name CHEAT_SET_REWARD_LEVEL_LEVEL = "Gameplay.CHEAT_SET_REWARD_LEVEL_LEVEL";
// Grouped with the level chest, though its text names the star chest.
inline constexpr Name ON_GIFT_CODE_AFFECT_STAR_CHEST = "Gameplay.ON_GIFT_CODE_AFFECT_STAR_CHEST";
} // namespace LevelChest

namespace WinStreak
{
// Feature bus
inline constexpr Name ON_WINSTREAK_RESET = "Gameplay.ON_WINSTREAK_RESET";
// Like the reset above, it shares the "Gameplay." prefix, so the word WINSTREAK is what sets it
// apart.
inline constexpr Name ON_WINSTREAK_WIN = "Gameplay.ON_WINSTREAK_WIN";
} // namespace WinStreak

namespace PiggyBank
{
// Feature bus
inline constexpr Name ON_PIGGY_BANK_RESET = "Gameplay.ON_PIGGY_BANK_RESET";
} // namespace PiggyBank

namespace IAP
{
// Feature bus
inline constexpr Name BUY_NO_ADS_SUCCESSFULLY = "Service.BUY_NO_ADS_SUCCESSFULLY";
// The names in this namespace begin with "Service.", the prefix that the Service namespace below
// uses too, so new names must not clash across the two.
inline constexpr Name ON_BUY_STARTER_PACK = "Service.ON_BUY_STARTER_PACK";
} // namespace IAP

namespace Service
{
// Controller bus
inline constexpr Name LOAD_SCENE = "Service.LOAD_SCENE";
inline constexpr Name FIREBASE_LOADED = "Service.FIREBASE_LOADED";
inline constexpr Name FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
inline constexpr Name INIT_AD_DONE = "Service.INIT_AD_DONE";
inline constexpr Name INIT_IAP_DONE = "Service.INIT_IAP_DONE";
inline constexpr Name COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
inline constexpr Name REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
inline constexpr Name UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
inline constexpr Name PUSH_SHOW_INTER = "Service.PUSH_SHOW_INTER";
inline constexpr Name ON_ADD_ANALYTIC_SAVE_DATA = "Service.ON_ADD_ANALYTIC_SAVE_DATA";
inline constexpr Name CLOSE_LOADING_SCREEN = "Service.CLOSE_LOADING_SCREEN";

// Feature bus
inline constexpr Name ON_BANNER_STATE_CHANGED = "Service.ON_BANNER_STATE_CHANGED";

// Not in use
inline constexpr Name INIT_DONE = "Service.INIT_DONE";
inline constexpr Name LOGIN_DONE = "Service.LOGIN_DONE";
inline constexpr Name SHOW_INTER_DONE = "Service.SHOW_INTER_DONE";
inline constexpr Name SHOW_REWARD = "Service.SHOW_REWARD";
} // namespace Service

namespace Leaderboard
{
// Not in use
inline constexpr Name SHOW_LEADERBOARD = "Leaderboard.SHOW_LEADERBOARD";
inline constexpr Name LOAD_DATA_FROM_SERVER = "Leaderboard.LOAD_DATA_FROM_SERVER";
inline constexpr Name PUSH_PLAYER_DATA = "Leaderboard.PUSH_PLAYER_DATA";
} // namespace Leaderboard

} // namespace Vexlo::EventList
