#pragma once

#include "engine/records/record.h"

namespace Vexlo
{

// When the home screen asks for a rating.
struct RatingConfig
{
    int ratingLevel = 3;    // The first level at which it asks.
    int ratingInterval = 5; // Levels until it asks again.
    RECORD(RatingConfig, ratingLevel, ratingInterval)

    bool IsDue(int level) const { return level >= ratingLevel && (level - ratingLevel) % ratingInterval == 0; }
    void Validate() const;
};

} // namespace Vexlo
