// Typed read access to the attributes of one XML element. Attribute names are
// compared exactly (case matters). No getter throws: an absent attribute gives
// the default, text that does not parse gives the value documented below.
#pragma once

#include <string>

namespace Brantle
{
class IAttributeContainer
{
public:
    // The words "true" or "false" after optional white space; anything else
    // (1, True, yes, empty) gives the default.
    virtual bool GetBool(const std::wstring& name, const bool& defaultValue) const = 0;
    // The longest number prefix (C rules, full stop as decimal point); text
    // without a number gives 0.0, not the default.
    virtual float GetFloat(const std::wstring& name, const float& defaultValue) const = 0;
    // Optional sign and decimal digits ("3.7" gives 3, "0x10" gives 0); no
    // digits give 0; out-of-range values stop at the int limits.
    virtual int GetInt(const std::wstring& name, const int& defaultValue) const = 0;
    // The stored text (valid while the container is unchanged) or defaultValue.
    virtual const wchar_t* GetStringOr(const std::wstring& name, const wchar_t* defaultValue) const = 0;
    // A copy of the stored text, empty when absent.
    virtual std::wstring GetString(const std::wstring& name) const = 0;
    // Present, even with empty text.
    virtual bool HasAttribute(const std::wstring& name) const = 0;

protected:
    // Containers are never deleted through this interface.
    ~IAttributeContainer() = default;
};
} // namespace Brantle
