/*
 * Answers what the treasure hunt is looking for now and whether it is running. The current kind is
 * worked out anew at each call from the saved `progressTimeCount`, so the id and the icon change
 * together when that count moves on. The conversions between ids and strings pass straight to
 * `TreasureHunt`.
 */
#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "progression/rewards/progress_reward_helper.h"
#include "progression/treasure_hunt/treasure_hunt_controller.h"
#include "progression/treasure_hunt/treasure_hunt_progress_config.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"

namespace Vexlo::ProgressRewardHelper
{
namespace
{

using Kind = TreasureHunt::SpecialItemID;

// From the pool, which has a blank record while the hunt is switched off.
Kind CurrentKind()
{
    return config().treasureHuntProgressConfig->GetSpecialObjectId(
        Pool::Get<TreasureHuntProgressData>().progressTimeCount);
}

} // namespace

bool IsTreasureHuntRunning()
{
    // The level is checked only once the controller wants treasures; both must hold.
    return treasureHuntController().WantsTreasures() &&
           config().treasureHuntProgressConfig->IsUnlocked(playerData().level);
}

std::string GetCurrentSpecialObjectIdInString()
{
    return GetSpecialItemIdInString(CurrentKind());
}

Sprite GetCurrentSpecialObjectSprite()
{
    return GetSpecialObjectSprite(CurrentKind());
}

Sprite GetSpecialObjectSprite(Kind id)
{
    const SpecialItemDefinition* definition = config().treasureHuntProgressConfig->GetSpecialItemDefinition(id);
    // A kind without a definition gives an empty sprite, so callers need no null check.
    return definition ? definition->sprite : Sprite();
}

std::string GetSpecialItemIdInString(Kind id)
{
    return TreasureHunt::ItemIdOf(id);
}

Kind GetSpecialItemIdFromString(std::string_view itemId)
{
    return TreasureHunt::KindOf(itemId);
}

} // namespace Vexlo::ProgressRewardHelper
