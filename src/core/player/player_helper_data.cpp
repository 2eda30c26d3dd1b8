/*
 * Finds a helper's stock and tutorial flag in one table, which the methods taking an id share.
 * Each of them handles an id without an entry itself, since the lookup then returns nothing.
 */
#include "core/player/player_helper_data.h"

#include "core/player/counts.h"

namespace Vexlo
{
namespace
{

struct Fields
{
    int PlayerHelperData::* stock;
    bool PlayerHelperData::* isTaught;
};

std::optional<Fields> FieldsOf(HelperId id)
{
    using Data = PlayerHelperData;
    // Each entry must pair the stock and the flag of the same helper, as callers use either
    // without checking the other.
    switch (id)
    {
    case HelperId::Magnet:
        return Fields{&Data::numberMagnet, &Data::isCompleteMagnetTutorial};
    case HelperId::FrozenTime:
        return Fields{&Data::numberFrozenTime, &Data::isCompleteFrozenTimeTutorial};
    case HelperId::ScaleUp:
        return Fields{&Data::numberScaleUp, &Data::isCompleteScaleUpTutorial};
    case HelperId::Compass:
        return Fields{&Data::numberCompass, &Data::isCompleteCompassTutorial};
    default:
        return std::nullopt;
    }
}

} // namespace

int PlayerHelperData::GetPool(HelperId id) const
{
    const auto fields = FieldsOf(id);
    return fields ? this->*fields->stock : 0;
}

void PlayerHelperData::ConsumeHelper(HelperId id)
{
    if (const auto fields = FieldsOf(id))
        ConsumeNumber(this->*fields->stock);
}

void PlayerHelperData::CollectHelper(HelperId id, int number)
{
    // For an id without fields GetPool gives 0 and SetHelperValue drops the sum, so nothing
    // changes.
    SetHelperValue(id, SaturatingAdd(GetPool(id), number));
}

void PlayerHelperData::SetHelperValue(HelperId id, int number)
{
    if (const auto fields = FieldsOf(id))
        this->*fields->stock = number;
}

void PlayerHelperData::ConsumeNumber(int& counter)
{
    counter = Remainder(counter, 1);
}

void PlayerHelperData::SetCompleteTutorial(HelperId id)
{
    if (const auto fields = FieldsOf(id))
        this->*fields->isTaught = true;
}

bool PlayerHelperData::IsCompleteTutorial(HelperId id) const
{
    if (const auto fields = FieldsOf(id))
        return this->*fields->isTaught;
    // None falls through to false. Another id without an entry in FieldsOf throws, so a new helper
    // needs its entry before its tutorial is queried.
    if (id != HelperId::None)
        throw std::out_of_range("helperId");
    return false;
}

} // namespace Vexlo
