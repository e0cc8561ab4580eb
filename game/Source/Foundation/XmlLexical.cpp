/*
 * Converts XML attribute text to and from bool, int and float. Parse accepts only a whole string
 * in the expected form and leaves value untouched when it fails. Format writes compact forms, and
 * Describe renders numbers through a classic-locale stream for messages.
 */
#include "Foundation/XmlLexical.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <system_error>

namespace Quillbeck::XmlLexical
{
bool Parse(std::string_view text, bool& value)
{
    // Only the digits 0 and 1 are accepted; words such as true are rejected.
    if (text == "0" || text == "1")
    {
        value = text == "1";
        return true;
    }
    return false;
}

bool Parse(std::string_view text, int& value)
{
    // from_chars takes a minus sign but not a plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    int result = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result, 10);
    // Rejects values outside int's range and trailing text, e.g. "12px".
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = result;
    return true;
}

bool Parse(std::string_view text, float& value)
{
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    float result = 0.0f;
    // The general format accepts both fixed and exponent forms, e.g. "1e3"; infinities and NaNs it
    // reads are rejected just below.
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::general);
    // A NaN would slip through every range check, so only finite values count.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(result))
        return false;
    value = result;
    return true;
}

std::string Format(bool value)
{
    return value ? "1" : "0";
}

std::string Format(int value)
{
    return std::to_string(value);
}

std::string Format(float value)
{
    char buffer[32];
    // Seven significant digits, e.g. 0.1f is written as "0.1".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

namespace
{
template <class T> std::string StreamText(T value)
{
    std::ostringstream stream;
    // The classic locale keeps output free of digit grouping, e.g. 1234567 rather than
    // "1,234,567".
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}
} // namespace

std::string Describe(int value)
{
    return StreamText(value);
}

std::string Describe(float value)
{
    return StreamText(value);
}
} // namespace Quillbeck::XmlLexical
