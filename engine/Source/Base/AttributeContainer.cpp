#include "Base/AttributeContainer.h"

#include <climits>
#include <cwchar>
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
    return static_cast<float>(std::wcstod(text, nullptr));
}
} // namespace Brantle
