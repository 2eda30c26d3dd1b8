#pragma once

#include "gameplay/config/helper_id.h"

#include <string_view>

namespace Vexlo
{

// What a helper is called: on the screen, in the art and in the analytics.
struct HelperTexts
{
    std::string_view title;
    std::string_view description;
    std::string_view icon;
    std::string_view itemType; // Of a use.
    std::string_view position; // Of its buy popup.
};

// Fails for an id that is none of the four.
const HelperTexts& TextsOf(HelperId id);

} // namespace Vexlo
