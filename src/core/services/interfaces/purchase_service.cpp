/*
 * Turns a store's numeric price into text for display, either as the plain number or with grouped
 * thousands.
 */
#include "core/services/interfaces/purchase_service.h"

#include "core/text/string_helper.h"

#include <cmath>
#include <fmt/format.h>

namespace Vexlo
{

LocalizePriceInfo::LocalizePriceInfo(double price, std::string isoCode, std::string localPriceWithSymbol,
                                     bool isNewFormat)
    : LocalPrice(isNewFormat ? GetStringFormat(static_cast<float>(price)) : fmt::format("{}", price)),
      IsoCode(std::move(isoCode)), LocalPriceWithSymbol(std::move(localPriceWithSymbol)),
      LocalPriceValue(static_cast<float>(price))
{}

std::string LocalizePriceInfo::GetStringFormat(float number)
{
    constexpr float kLeastShownHundredths = 10.f;
    const float whole = std::trunc(number);
    // 5.05 has about five hundredths, so it gives "5".
    if ((number - whole) * 100.f < kLeastShownHundredths)
        return StringHelper::GroupThousands(std::llround(whole));
    // Rounding the whole amount lets a carry reach the units: 9.999 becomes 1000 cents and gives
    // "10.00", while 1234.5 gives "1,234.50".
    const std::int64_t cents = std::llround(number * 100.0);
    return fmt::format("{}.{:02}", StringHelper::GroupThousands(cents / 100), cents % 100);
}

} // namespace Vexlo
