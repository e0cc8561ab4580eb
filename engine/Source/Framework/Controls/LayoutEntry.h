// One entry of a layout as the layout builder reads it: the element name, the
// attributes, and the typed and resource look-ups of the attribute vocabulary
// (common attributes, colours, key codes, alignment words, image lists,
// images, fonts and sound lists). Resource names are interned and looked up
// in every loaded group; an absent name, an unknown one or one of another
// type gives null, and the Require forms raise instead.
#pragma once

#include "Base/AttributeContainer.h"
#include "Base/ColorF.h"
#include "Base/InternedName.h"
#include "Base/Vector2.h"

#include <string>

namespace Brantle
{
class SoundList;

namespace Graphics
{
class Font;
class Image;
class ImageList;
} // namespace Graphics

class LayoutEntry
{
public:
    // Refers to its arguments, which must outlive it; layoutName only names
    // the layout in error messages.
    LayoutEntry(const std::wstring& layoutName, const std::wstring& element,
                const AttributeContainer& attributes)
        : m_layoutName(layoutName), m_element(element), m_attributes(attributes)
    {
    }

    const std::wstring& GetElement() const { return m_element; }

    // "name"; an empty or absent name gives the empty name (not found by name).
    InternedName GetName() const;
    // ("x", "y"), each 0 when absent.
    Vector2<float> GetLocation() const;
    // "layer", the draw depth; 0 when absent.
    float GetLayer() const;
    // "visible": only "true" and "false" are read; true otherwise.
    bool IsVisible() const;

    float GetFloat(const wchar_t* attribute) const;
    int GetInt(const wchar_t* attribute, int defaultValue) const;
    // Empty when absent.
    std::wstring GetString(const wchar_t* attribute) const;
    // The interned text; empty text gives the empty name.
    InternedName GetInterned(const wchar_t* attribute) const;
    // Layout::ParseColor of the text: opaque black when absent or malformed.
    ColorF GetColor(const wchar_t* attribute) const;
    // "keyCode" read by ParseKeyCode.
    int GetKeyCode() const;

    Graphics::ImageList* FindImageList(const wchar_t* attribute) const;
    Graphics::Image* FindImage(const wchar_t* attribute) const;
    Graphics::Font* FindFont(const wchar_t* attribute) const;
    SoundList* FindSoundList(const wchar_t* attribute) const;
    // As the Find forms, but throw engine_error naming the layout, the element,
    // the object's name, the attribute and the resource when there is none.
    Graphics::ImageList* RequireImageList(const wchar_t* attribute) const;
    Graphics::Image* RequireImage(const wchar_t* attribute) const;
    Graphics::Font* RequireFont(const wchar_t* attribute) const;

    // Empty text: -1 (no key). "VK_ESCAPE": 27, "VK_RETURN": 13. Anything else:
    // the code of its first character (so "A" is 65 and "27" is 50).
    static int ParseKeyCode(const std::wstring& text);
    // "left", "center", "right": 0, 1, 2; anything else keeps the default 0.
    static int ParseHAlign(const std::wstring& text);
    // "top", "middle", "bottom": 0, 1, 2; anything else keeps the default 0.
    static int ParseVAlign(const std::wstring& text);

private:
    [[noreturn]] void ThrowMissing(const char* kind, const wchar_t* attribute) const;

    const std::wstring& m_layoutName;
    const std::wstring& m_element;
    const AttributeContainer& m_attributes;
};
} // namespace Brantle
