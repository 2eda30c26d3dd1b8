/*
 * Builds the coin label from the kit's counter and adds the animation that keeps its number
 * current.
 */
#include "ui/counters/coin_counter_layout.h"

#include "ui/counters/gold_text_count_animation.h"

namespace Vexlo
{

Kit::Widget<Text> BuildCoinCounter(SceneObject& parent, std::string name)
{
    auto counter = Kit::Counter(parent, std::move(name), "coin", {290, 84});
    counter->object().Add<GoldTextCountAnimation>();
    return counter;
}

} // namespace Vexlo
