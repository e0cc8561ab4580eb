/*
 * Converts the seconds to local calendar time with localtime_r, then formats "%x" under a private
 * LC_TIME locale taken from the environment. It falls back to the C locale, and then to plain
 * strftime, before turning the UTF-8 text into a wide string.
 */
#include "Platform/LocalDate.h"

#include "Base/TextConversion.h"

#include <ctime>
#include <locale.h>

namespace Brantle::Platform
{
std::wstring FormatShortDate(std::int64_t secondsSince1970)
{
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};

    // A locale object of our own: setlocale would change number parsing everywhere.
    locale_t userLocale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (!userLocale)
        userLocale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    char buffer[260] = {};
    // strftime answers 0 when the date does not fit the buffer, which gives an empty string.
    std::size_t length = userLocale ? strftime_l(buffer, sizeof buffer, "%x", &local, userLocale)
                                    : std::strftime(buffer, sizeof buffer, "%x", &local);
    if (userLocale)
        freelocale(userLocale);
    return FromUtf8(std::string_view(buffer, length));
}
} // namespace Brantle::Platform
