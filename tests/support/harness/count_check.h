#pragma once

namespace Vexlo
{

// Throws HarnessError, naming the field, when a number in the player's saved records or an objective is negative.
void RequireNoNegativeCount();

} // namespace Vexlo
