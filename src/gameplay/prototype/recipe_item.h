#pragma once

#include "engine/records/record.h"

#include <string>

namespace Vexlo
{

// An objective of the prototype's level model.
struct RecipeItem
{
    std::string Id;
    int Count = 0;
    RECORD(RecipeItem, Id, Count)
};

} // namespace Vexlo
