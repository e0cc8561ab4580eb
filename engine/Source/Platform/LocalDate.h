// Dates for display in the user's own format.
#pragma once

#include <cstdint>
#include <string>

namespace Brantle::Platform
{
// The calendar day of a time (seconds since 1970, UTC) in the local time zone,
// written in the short date format of the user's LC_TIME locale (the C locale's
// "MM/DD/YY" when none is set). The process-wide locale is left alone.
// Empty when the time cannot be converted.
std::wstring FormatShortDate(std::int64_t secondsSince1970);
} // namespace Brantle::Platform
