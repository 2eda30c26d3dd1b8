/*
 * Guards IsDue, which takes a remainder by ratingInterval and would divide by zero at 0.
 */
#include "ui/rating/rating_config.h"

#include "engine/records/asset.h"

namespace Vexlo
{

void RatingConfig::Validate() const
{
    // An interval of 1 asks at each level from ratingLevel on.
    Engine::Require(ratingInterval >= 1, "ratingInterval", "must be at least 1");
}

} // namespace Vexlo
