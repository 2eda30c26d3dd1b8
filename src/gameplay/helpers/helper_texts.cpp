/*
 * Keeps the fixed wording, art names and analytics names of the helpers in one table, looked up by
 * id.
 */
#include "gameplay/helpers/helper_texts.h"

#include <map>

namespace Vexlo
{

const HelperTexts& TextsOf(HelperId id)
{
    // Built on the first call and kept from then on, so callers may hold on to the returned
    // reference.
    static const std::map<HelperId, HelperTexts> kTexts{
        {HelperId::Magnet,
         {"Magnet", "Pulls everything nearby into your hole!", "magnet", "magnet", "gameplay_magnet"}},
        {HelperId::FrozenTime,
         {"Time Freeze", "Stops the clock while you keep collecting!", "frozen_time", "time_freeze",
          "gameplay_time_freeze"}},
        {HelperId::ScaleUp,
         {"Super Size", "Makes your hole much bigger for a while!", "scale_up", "bigger_hole", "gameplay_bigger_hole"}},
        {HelperId::Compass,
         {"Compass", "Points the way to the items you still need!", "compass", "compass", "gameplay_compass"}},
    };
    return kTexts.at(id);
}

} // namespace Vexlo
