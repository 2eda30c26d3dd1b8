#include "progression/daily_reward/daily_reward_config.h"

#include "core/config/game.h"
#include "core/random/subtractive_random.h"
#include "platform/random.h"

#include <limits>

namespace Vexlo
{

std::vector<Reward> DailyRewardConfig::GetRandomRewards(int count) const
{
    std::vector<Reward> rewards = game().isHaveBooster ? listRewardDatas : listRewardNoBooster;
    // Not the shared generator: levels seed that one, so everybody would be dealt the same board.
    SubtractiveRandom(Platform::Random::Range(0, std::numeric_limits<int>::max())).Shuffle(rewards);
    rewards.resize(std::clamp(count, 0, static_cast<int>(rewards.size())));
    return rewards;
}

} // namespace Vexlo
