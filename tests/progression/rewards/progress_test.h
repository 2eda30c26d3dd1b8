/*
 * Gives the reward tests a player on the home screen with known records and known tiers.
 * StartAtHome prepares the save in one run and comes back in a second, and ComeBack also serves
 * the tests that quit or kill the game themselves. From there a test changes a record, calls
 * Refresh to make the widgets look, and collects the popups with ClaimAll.
 */
#pragma once

#include "core/config/game.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "progression/level_chest/level_chest_controller.h"
#include "progression/star_chest/star_chest_controller.h"
#include "progression/treasure_hunt/treasure_hunt_controller.h"
#include "support/fixtures/game_test.h"
#include "support/harness/sight.h"
#include "ui/home/screen_home.h"

namespace Vexlo
{

// A player at home with nothing counted, no offers, and tiers whose coins tell which of them were paid.
class ProgressTest : public GameTest
{
protected:
    static constexpr int kLevel = 20;

    static RewardModel Coins(float amount) { return {RewardId::Gold, amount}; }

    // The first run opens in a level, so it serves just to write the player's state. Quitting and
    // coming back then leads to the home screen.
    void StartAtHome()
    {
        Start();
        Until("ScreenInGame");
        playerData().level = kLevel;
        playerData().hasRated = true;
        playerData().isNoAds = true;
        playerData().ownedStarterPack = 1;
        playerData().SetGold(0);
        // The last level counted equals the player's level, so the chest starts at zero.
        levels() = {.lastLevel = kLevel, .isInit = true};
        Quit();
        ComeBack();
    }

    // Starts the game again, as far as the home screen.
    void ComeBack()
    {
        Start();
        // Must follow each start and precede the home screen, whose widgets read these tiers. The
        // first tiers pay 1, 10 and 100 and the second ones double that, so a sum of 113 means all
        // first tiers and the second level tier. With the loop at index 1, the second chest tier
        // repeats.
        config().levelProgressRewardConfig->rewardProgressModels = {{10, {Coins(1)}}, {10, {Coins(2)}}};
        config().levelProgressRewardConfig->loopFromIndex = 1;
        config().starProgressRewardConfig->rewardProgressModels = {{10, {Coins(10)}}, {10, {Coins(20)}}};
        config().starProgressRewardConfig->loopFromIndex = 1;
        config().treasureHuntProgressConfig->rewardProgressModels = {{5, {Coins(100)}}, {10, {Coins(200)}}};
        Until("ScreenHome");
    }

    static void Refresh() { ui().ShowScreen(ui().ScreenHome()); }

    // Claims popups until no more come, and gives their names.
    std::vector<std::string> ClaimAll()
    {
        std::vector<std::string> claimed;
        // Gives up once five seconds pass without a popup, so a call that finds nothing takes that
        // long.
        while (TryWaitUntil([] { return ClaimablePopup().has_value(); }, 5.f))
        {
            // The name is noted before the tap, which may close the popup.
            claimed.push_back(*ClaimablePopup());
            Tap(claimed.back());
        }
        return claimed;
    }

    static std::string TextOf(std::string_view name) { return Sight::Texts(name).at(0); }
    static int Gold() { return playerData().Gold(); }
    // These hand out the live records, so tests can write progress into them as well as read it.
    static LevelProgressData& levels() { return levelChestController().record(); }
    static StarProgressData& stars() { return starChestController().record(); }
    static TreasureHuntProgressData& hunt() { return treasureHuntController().record(); }

private:
    static std::optional<std::string> ClaimablePopup()
    {
        for (const char* name :
             {"PopupRewardTreasureHunt", "PopupClaimRewardsLevelChest", "PopupClaimRewardsStarChest"})
            if (Sight::FindControl(name))
                return name;
        return std::nullopt;
    }
};

} // namespace Vexlo
