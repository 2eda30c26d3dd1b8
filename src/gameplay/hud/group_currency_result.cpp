/*
 * Builds a row of icons with a count under each, and fills in the counts on request.
 * BuildCurrencyResult makes the widgets and stores them in the group, and UpdateUI then reads the
 * timer, the play data and the treasure hunt to set them. Nothing refreshes by itself, so UpdateUI
 * has to run before the row is shown and again whenever the figures change.
 */
#include "gameplay/hud/group_currency_result.h"

#include "core/config/game_config.h"
#include "core/player/game_play_data.h"
#include "core/screens/ui_group.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/timer/gameplay_timer.h"
#include "progression/rewards/progress_reward_helper.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/kit/kit.h"

namespace Vexlo
{
namespace
{

constexpr float kIconSize = 132.f;

// The count hangs from its icon, so that the two come and go together.
Kit::Widget<Text> CountUnder(SceneObject& icon, std::string name)
{
    return Kit::Label(icon, std::move(name), "0", Kit::kHeading).Size(kIconSize + 20.f, 80).Bottom(0, -18);
}

} // namespace

void GroupCurrencyResult::UpdateUI()
{
    // The stars depend on the time that is left at this moment, so a later call can give fewer.
    const GameplayTimer& timer = *ui().ScreenInGame().gameplayTimer;
    const int stars = config().gamePlayConfig->GetStarByRemainingTime(timer.GetRemainingTime(), timer.GetMaxTime());
    txtNumberHeart->SetText("1");
    txtNumberStar->SetText(std::to_string(stars));
    txtNumberCoin->SetText(std::to_string(gamePlayData()->GetAchievementItemCount(LevelAchievementData::ID_COIN)));

    const std::string treasure = ProgressRewardHelper::GetCurrentSpecialObjectIdInString();
    txtNumberSpecialObject->SetText(std::to_string(gamePlayData()->GetAchievementItemCount(treasure)));
    imgIconSpecialObject->SetSprite(ProgressRewardHelper::GetCurrentSpecialObjectSprite());
    // The sprite and count are set even when no hunt is running; hiding them here is what keeps
    // them off the screen.
    SetActive(imgIconSpecialObject, ProgressRewardHelper::IsTreasureHuntRunning());
    SetActive(txtNumberSpecialObject, ProgressRewardHelper::IsTreasureHuntRunning());
}

Kit::Widget<GroupCurrencyResult> BuildCurrencyResult(SceneObject& parent)
{
    auto group = Kit::Box(parent, "groupCurrencyResult", {660, 200}).With<GroupCurrencyResult>();
    // Four icons of 132 and three gaps of 40 make 648, which just fits the 660 of the box. A fifth
    // icon would not.
    auto row = Kit::Row(group, "row", 40).At(0, 26);
    group->txtNumberHeart = CountUnder(Kit::Icon(row, "heart", kIconSize), "txtNumberHeart");
    group->txtNumberStar = CountUnder(Kit::Icon(row, "star", kIconSize), "txtNumberStar");
    group->txtNumberCoin = CountUnder(Kit::Icon(row, "coin", kIconSize), "txtNumberCoin");

    auto treasure = Kit::Icon(row, "", kIconSize).Named("imgIconSpecialObject");
    group->imgIconSpecialObject = treasure;
    group->txtNumberSpecialObject = CountUnder(treasure, "txtNumberSpecialObject");
    return group;
}

} // namespace Vexlo
