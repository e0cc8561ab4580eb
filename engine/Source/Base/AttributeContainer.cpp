/*
 * Answers typed attribute queries by looking the name up in the map, returning the caller's
 * default only when the attribute is absent. Text that is present is always parsed, so GetInt and
 * GetFloat give 0 for text that is not a number, while GetBool falls back to the default.
 */
#include "Base/AttributeContainer.h"

#include <climits>
#include <cwchar>
#include <cwctype>
#include <sstream>

namespace Brantle
{
const std::wstring* AttributeContainer::Find(const std::wstring& name) const
{
    auto found = m_attributes.find(name);
    return found == m_attributes.end() ? nullptr : &found->second;
}

bool AttributeContainer::GetBool(const std::wstring& name, const bool& defaultValue) const
{
    const std::wstring* text = Find(name);
    if (!text)
        return defaultValue;
    std::wistringstream stream(*text);
    bool value = false;
    // With boolalpha only the words true and false parse; "1", "yes" or "TRUE" fail and give the
    // default.
    stream >> std::boolalpha >> value;
    return stream.fail() ? defaultValue : value;
}

float AttributeContainer::GetFloat(const std::wstring& name, const float& defaultValue) const
{
    const std::wstring* text = Find(name);
    return text ? ParseFloat(text->c_str()) : defaultValue;
}

int AttributeContainer::GetInt(const std::wstring& name, const int& defaultValue) const
{
    const std::wstring* text = Find(name);
    return text ? ParseInt(text->c_str()) : defaultValue;
}

const wchar_t* AttributeContainer::GetStringOr(const std::wstring& name, const wchar_t* defaultValue) const
{
    const std::wstring* text = Find(name);
    return text ? text->c_str() : defaultValue;
}

std::wstring AttributeContainer::GetString(const std::wstring& name) const
{
    const std::wstring* text = Find(name);
    return text ? *text : std::wstring();
}

bool AttributeContainer::HasAttribute(const std::wstring& name) const
{
    return Find(name) != nullptr;
}

int AttributeContainer::ParseInt(const wchar_t* text)
{
    // wcstoll stops at the first non-digit, so "12px" gives 12 and "x" gives 0.
    long long value = std::wcstoll(text, nullptr, 10);
    // Out of range saturates rather than wrapping to a surprising value.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

float AttributeContainer::ParseFloat(const wchar_t* text)
{
    // Plain decimal notation only: the library would also read hexadecimal,
    // "inf" and "nan", none of which a data file means.
    const auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    const wchar_t* end = text;
    while (std::iswspace(static_cast<wint_t>(*end)))
        ++end;
    const wchar_t* start = end;
    if (*end == L'+' || *end == L'-')
        ++end;
    bool digits = false;
    for (; isDigit(*end); ++end)
        digits = true;
    if (*end == L'.')
        for (++end; isDigit(*end); ++end)
            digits = true;
    // At least one digit is needed before or after the point: ".5" and "5." parse, while "." and
    // "-" give 0.
    if (!digits)
        return 0.0f;
    // An exponent is kept only when it has digits, so "2e" and "2e+" read as 2 while "2e3" reads
    // as 2000.
    if (*end == L'e' || *end == L'E')
    {
        const wchar_t* exponent = end + 1;
        if (*exponent == L'+' || *exponent == L'-')
            ++exponent;
        if (isDigit(*exponent))
        {
            while (isDigit(*exponent))
                ++exponent;
            end = exponent;
        }
    }
    // Only the checked prefix reaches wcstod, so "0x10" stops at "0" and gives 0; the double
    // result is then narrowed to float.
    return static_cast<float>(std::wcstod(std::wstring(start, end).c_str(), nullptr));
}
} // namespace Brantle
