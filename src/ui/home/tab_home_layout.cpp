/*
 * Builds the home tab in four passes: top bar, feature columns, Play with its level plate, and the
 * progress widgets. Each pass adds objects under the tab and stores in TabHome those that its code
 * needs later. Later objects lie over earlier ones, so the order of the passes matters.
 */
#include "engine/canvas/shine_effect.h"
#include "progression/daily_reward/daily_reward_home_icon.h"
#include "progression/level_chest/level_progress.h"
#include "progression/piggy_bank/piggy_bank_home_button.h"
#include "progression/star_chest/star_progress.h"
#include "progression/treasure_hunt/treasure_hunt_progress.h"
#include "ui/counters/coin_counter_layout.h"
#include "ui/home/tab_home.h"
#include "ui/lives/lives_layout.h"

namespace Vexlo
{

namespace
{

// Distance from the tab's top to the middle of the lives bar and the coin counter.
constexpr float kTopBarY = 92.f;
constexpr float kSideInset = 115.f;
constexpr float kPlayY = 190.f;

void BuildTopBar(TabHome& tab)
{
    Kit::Plate(tab.object(), "topShade", "fade", {}).AlongTop(260).Tint(Kit::kInk.WithAlpha(0.45f));
    BuildLivesBar(tab.object()).TopLeft(235, kTopBarY);

    auto coins = Kit::TapArea(tab.object(), "btnCurrency", {340, 100}).TopLeft(655, kTopBarY);
    auto counter = BuildCoinCounter(coins).Size(340, 84);
    counter->rectTransform().Stretch({80, 0}, {60, 4});
    Kit::PlusMark(counter, "imgAdd");
    tab.btnCurrency = coins;
    tab.txtCurrentGold = counter;

    tab.btnSetting =
        Kit::IconButton(tab.object(), "btnSetting", "gear", Kit::Tone::Blue, 120).TopRight(95, kTopBarY + 4);
}

// Features hang from the top of the two side columns, which close up when one is switched off.
void BuildFeatures(TabHome& tab)
{
    // A pivot at the top middle keeps the column's upper edge in place while it grows or shrinks
    // downwards.
    auto left = Kit::Column(tab.object(), "leftFeatures", 26).Pivot(0.5f, 1.f).TopLeft(kSideInset, 360);
    tab.btnDailyReward = BuildDailyRewardHomeIcon(left);
    tab.piggyBankHomeButton = BuildPiggyBankButton(left, "piggyBankHomeButton");

    auto right = Kit::Column(tab.object(), "rightFeatures", 26).Pivot(0.5f, 1.f).TopRight(kSideInset, 360);
    tab.btnStarterPackGift = Kit::FeatureButton(right, "btnStarterPackGift", "gift", "Starter", Kit::Tone::Gold);
    tab.btnRemoveAds = Kit::FeatureButton(right, "btnRemoveAds", "no_ads", "No Ads", Kit::Tone::Purple);
}

void BuildPlay(TabHome& tab)
{
    // Centred at 190 + 122 = 312 and 170 high, the plate reaches from 227 to 397, while PLAY,
    // added later, covers 80 to 300. The plate's lowest 73 units are therefore hidden, and the
    // label, from 305 to 385, stays just above the button.
    auto plate = Kit::Plate(tab.object(), "levelPlate", "card_purple", {380, 170}).Bottom(0, kPlayY + 122);
    tab.txtLevel = Kit::Label(plate, "txtLevel", "", Kit::kHeading.Sized(54)).Size(330, 80).Top(0, 52);

    auto play = Kit::TextButton(tab.object(), "btnPlay", "PLAY", Kit::Tone::Green, {540, 220}).Bottom(0, kPlayY);
    play.With<ShineEffect>();
    tab.btnPlay = play;
}

// After the rest, so that what flies into them passes over it.
void BuildProgress(TabHome& tab)
{
    // Takes the same inset and height as starProgress on the right, so the two flank PLAY.
    tab.levelProgress = BuildLevelProgress(tab.object()).BottomLeft(135, kPlayY + 10);
    tab.treasureHuntProgress = BuildTreasureHuntProgress(tab.object()).Top(0, 252);
    tab.starProgress = BuildStarProgress(tab.object()).BottomRight(135, kPlayY + 10);
}

} // namespace

TabHome& BuildTabHome(SceneObject& parent)
{
    TabHome& tab = *Kit::Layer(parent, "tabHome").With<TabHome>();
    BuildTopBar(tab);
    BuildFeatures(tab);
    BuildPlay(tab);
    BuildProgress(tab);
    return tab;
}

} // namespace Vexlo
