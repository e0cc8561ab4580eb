// The attributes of one XML element: a sorted map from attribute name to text,
// with the typed getters of IAttributeContainer. Copyable; resources and layout
// entries keep their own copies.
#pragma once

#include "Base/IAttributeContainer.h"

#include <map>
#include <string>

namespace Brantle
{
using AttributeMap = std::map<std::wstring, std::wstring>;

class AttributeContainer : public IAttributeContainer
{
public:
    AttributeContainer() = default;
    explicit AttributeContainer(const AttributeMap& attributes) : m_attributes(attributes) {}
    AttributeContainer(const AttributeContainer&) = default;
    AttributeContainer& operator=(const AttributeContainer&) = default;
    virtual ~AttributeContainer() = default;

    bool GetBool(const std::wstring& name, const bool& defaultValue) const override;
    float GetFloat(const std::wstring& name, const float& defaultValue) const override;
    int GetInt(const std::wstring& name, const int& defaultValue) const override;
    const wchar_t* GetStringOr(const std::wstring& name, const wchar_t* defaultValue) const override;
    std::wstring GetString(const std::wstring& name) const override;
    bool HasAttribute(const std::wstring& name) const override;

    const AttributeMap& GetAttributes() const { return m_attributes; }
    AttributeMap& GetAttributes() { return m_attributes; }
    void SetAttributes(const AttributeMap& attributes) { m_attributes = attributes; }

    // The number rules of GetInt and GetFloat, for other readers of text values.
    static int ParseInt(const wchar_t* text);
    static float ParseFloat(const wchar_t* text);

private:
    const std::wstring* Find(const std::wstring& name) const;

    AttributeMap m_attributes;
};
} // namespace Brantle
