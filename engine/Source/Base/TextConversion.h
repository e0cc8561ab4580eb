// Conversions between the engine's wide strings (UTF-32 wchar_t in memory),
// UTF-8 narrow text and UTF-16LE text stored in files. Invalid input never
// fails: bad sequences become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Brantle
{
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
std::u16string ToUtf16(std::wstring_view text);
std::wstring FromUtf16(std::u16string_view text);
} // namespace Brantle
