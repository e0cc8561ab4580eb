/*
 * Typed accessors over one layout entry's copy of its attributes. Numbers, strings, names and
 * colours are read with fixed defaults. Resource attributes name a loaded image, image list, font
 * or sound list. The Find methods resolve a missing one to null, and the Require methods turn it
 * into an engine_error naming the layout, element, object and attribute.
 */
#include "Framework/Controls/LayoutEntry.h"

#include "Audio/SoundList.h"
#include "Base/EngineError.h"
#include "Base/TextConversion.h"
#include "Framework/Controls/Layout.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourceManager.h"

namespace Brantle
{
namespace
{
// An empty name returns null without a lookup, and a descriptor that is found but not loaded also
// gives null.
template <typename T> T* FindValue(const InternedName& name)
{
    if (name.IsEmpty())
        return nullptr;
    ResourceDescriptor<T>* descriptor = FindDescriptor<T>(name);
    return descriptor ? descriptor->Get() : nullptr;
}
} // namespace

InternedName LayoutEntry::GetName() const
{
    return GetInterned(L"name");
}

Vector2<float> LayoutEntry::GetLocation() const
{
    return Vector2<float>(GetFloat(L"x"), GetFloat(L"y"));
}

float LayoutEntry::GetLayer() const
{
    return GetFloat(L"layer");
}

bool LayoutEntry::IsVisible() const
{
    // An entry without the attribute is shown.
    return m_attributes.GetBool(L"visible", true);
}

float LayoutEntry::GetFloat(const wchar_t* attribute) const
{
    // Absent numbers read as 0, so an entry without x, y or layer sits at 0 and one without width
    // gets width 0.
    return m_attributes.GetFloat(attribute, 0.0f);
}

int LayoutEntry::GetInt(const wchar_t* attribute, int defaultValue) const
{
    return m_attributes.GetInt(attribute, defaultValue);
}

std::wstring LayoutEntry::GetString(const wchar_t* attribute) const
{
    return m_attributes.GetString(attribute);
}

InternedName LayoutEntry::GetInterned(const wchar_t* attribute) const
{
    const std::wstring text = GetString(attribute);
    // Empty text yields the default name rather than an interned one, so FindValue's empty check
    // skips the lookup.
    return text.empty() ? InternedName() : InternedName(text.c_str());
}

ColorF LayoutEntry::GetColor(const wchar_t* attribute) const
{
    return Layout::ParseColor(GetString(attribute));
}

int LayoutEntry::GetKeyCode() const
{
    return ParseKeyCode(GetString(L"keyCode"));
}

Graphics::ImageList* LayoutEntry::FindImageList(const wchar_t* attribute) const
{
    return FindValue<Graphics::ImageList>(GetInterned(attribute));
}

Graphics::Image* LayoutEntry::FindImage(const wchar_t* attribute) const
{
    return FindValue<Graphics::Image>(GetInterned(attribute));
}

Graphics::Font* LayoutEntry::FindFont(const wchar_t* attribute) const
{
    return FindValue<Graphics::Font>(GetInterned(attribute));
}

SoundList* LayoutEntry::FindSoundList(const wchar_t* attribute) const
{
    return FindSoundListDescriptor(GetInterned(attribute))->Get();
}

Graphics::ImageList* LayoutEntry::RequireImageList(const wchar_t* attribute) const
{
    Graphics::ImageList* list = FindImageList(attribute);
    if (!list)
        ThrowMissing("image list", attribute);
    return list;
}

Graphics::Image* LayoutEntry::RequireImage(const wchar_t* attribute) const
{
    Graphics::Image* image = FindImage(attribute);
    if (!image)
        ThrowMissing("image", attribute);
    return image;
}

Graphics::Font* LayoutEntry::RequireFont(const wchar_t* attribute) const
{
    Graphics::Font* font = FindFont(attribute);
    if (!font)
        ThrowMissing("font", attribute);
    return font;
}

void LayoutEntry::ThrowMissing(const char* kind, const wchar_t* attribute) const
{
    const std::wstring resource = GetString(attribute);
    std::string message = "Layout \"" + ToUtf8(m_layoutName) + "\": " + ToUtf8(m_element) + " \"" +
                          GetName().c_str() + "\" needs the " + kind + " named by \"" + ToUtf8(attribute) +
                          "\"";
    // Example: in layout "Options", a checkbox named "Sound" with no images attribute throws
    // 'Layout "Options": checkbox "Sound" needs the image list named by "images", which is
    // missing.' With images="BoxArt" not loaded, the ending becomes ', but no image list "BoxArt"
    // is loaded.'
    if (resource.empty())
        message += ", which is missing.";
    else
        message += ", but no " + std::string(kind) + " \"" + ToUtf8(resource) + "\" is loaded.";
    throw engine_error(__FILE__, __LINE__, message);
}

int LayoutEntry::ParseKeyCode(const std::wstring& text)
{
    if (text.empty())
        return -1;
    if (text == L"VK_ESCAPE")
        return 27;
    if (text == L"VK_RETURN")
        return 13;
    // Any other text is keyed on the code of its first character alone: "A" and "Apple" both give
    // 65.
    return static_cast<int>(text[0]);
}

int LayoutEntry::ParseHAlign(const std::wstring& text)
{
    // Only exact matches count; anything else, the empty string included, gives 0.
    if (text == L"center")
        return 1;
    if (text == L"right")
        return 2;
    return 0;
}

int LayoutEntry::ParseVAlign(const std::wstring& text)
{
    if (text == L"middle")
        return 1;
    if (text == L"bottom")
        return 2;
    return 0;
}
} // namespace Brantle
