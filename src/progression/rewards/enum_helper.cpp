/*
 * Translates between the enums that name rewards. KindOf is a fixed table, while helpers and
 * boosters are matched by the enumerator's name, so renaming one in a single enum breaks the match
 * without a compile error.
 */
#include "progression/rewards/enum_helper.h"

#include "engine/records/reflect.h"

namespace Vexlo::EnumHelper
{
namespace
{

// Empty when Id has no enumerator spelled like the reward's.
template <class Id>
std::optional<Id> Namesake(RewardTypes type)
{
    return Engine::EnumFromName<Id>(Engine::EnumName(type));
}

} // namespace

RewardTypes KindOf(RewardId id)
{
    switch (id)
    {
    case RewardId::Live:
        return RewardTypes::InfiniteLife;
    case RewardId::Gold:
        return RewardTypes::Gold;
    case RewardId::LightningBooster:
        return RewardTypes::BonusExp;
    case RewardId::TimerBooster:
        return RewardTypes::BonusTime;
    case RewardId::HelperExpand:
        return RewardTypes::ScaleUp;
    case RewardId::HelperMagnet:
        return RewardTypes::Magnet;
    case RewardId::HelperCompass:
        return RewardTypes::Compass;
    case RewardId::HelperFreeze:
        return RewardTypes::FrozenTime;
    // Any id not listed above gives NoAds rather than failing.
    default:
        return RewardTypes::NoAds;
    }
}

bool IsHelper(RewardTypes type)
{
    return Namesake<HelperId>(type).has_value();
}

bool IsBooster(RewardTypes type)
{
    return Namesake<BoosterId>(type).has_value();
}

HelperId ConvertToHelperId(RewardTypes type)
{
    // An empty match throws std::bad_optional_access; IsHelper tells beforehand.
    return Namesake<HelperId>(type).value();
}

BoosterId ConvertToBoosterId(RewardTypes type)
{
    return Namesake<BoosterId>(type).value();
}

} // namespace Vexlo::EnumHelper
