// The resource of the element "layout": the controls and sprites of a screen
// as entries (element name and attribute copy, in document order), and the
// handles of the objects CreateObjects made from them.
//
// A screen looks its layout up when it enters (Layout::Get, or ResourcePtr),
// calls CreateObjects, which builds one object per known entry in the
// current screen's database, and later DestroyObjects, which removes every
// object recorded so far; both must run while the same screen is current.
// The database owns the objects; the layout only remembers their handles.
//
// Elements, matched exactly (case matters), and the objects they build:
// "background", "textedit", "list", "scrollbar", "slider", "checkbox",
// "button", "radiobutton", "textsprite", "imagesprite", "ninebrush",
// "threebrush". Other elements are skipped silently. Common attributes:
// "name", "x", "y", "width", "height", "layer" (draw depth), "visible".
// Colours are "#rrggbbaa" with lower-case hexadecimal digits.
//
// UI thread only, except AddEntry, which the factory calls on the thread
// that loads the group, before any screen uses the layout.
#pragma once

#include "Base/AttributeContainer.h"
#include "Base/ColorF.h"
#include "Base/InternedName.h"
#include "Framework/ObjectHandle.h"

#include <string>
#include <vector>

namespace Brantle
{
class Object;

class Layout
{
public:
    // name only names the layout in error messages.
    explicit Layout(std::wstring name = std::wstring()) : m_name(std::move(name)) {}

    // The loaded layout of that name. Throws engine_error ("Layout \"Name\"
    // is not loaded.") when there is none, so a screen never builds from a
    // missing layout.
    static Layout* Get(const InternedName& name);

    // Appends an entry: the element name and a copy of the attributes.
    void AddEntry(const std::wstring& element, const IAttributeContainer& attributes);

    // Builds one object per entry in the current screen's database and
    // records the handles; each run adds a new set. Throws engine_error when
    // there is no current screen, and when an entry's control lacks a
    // resource it cannot do without (naming the layout, the element, the
    // object and the resource); the objects built before stay recorded.
    void CreateObjects();
    // Adds the object to the current screen's database and records its handle.
    // Throws engine_error (and deletes the object) when there is no current screen.
    void AddObject(Object* object);
    // Removes every recorded object from the current screen's database (those
    // already gone are skipped) and forgets the handles.
    void DestroyObjects();
    // Forgets the recorded handles without touching any object: a screen
    // building the layout anew calls it first, so that handles of a screen
    // that used the layout before never resolve to objects of the new one.
    void ForgetObjects() { m_objects.clear(); }
    // A copy of the recorded handles, in creation order.
    std::vector<ObjectHandle> GetObjects() const { return m_objects; }

    const std::wstring& GetName() const { return m_name; }
    std::size_t GetEntryCount() const { return m_entries.size(); }
    const std::wstring& GetElementName(std::size_t i) const { return m_elementNames[i]; }
    const AttributeContainer& GetEntry(std::size_t i) const { return m_entries[i]; }

    // "#rrggbbaa": exactly 9 characters, the first not examined, then four
    // two-digit hexadecimal numbers for red, green, blue and alpha, each
    // divided by 255. Any other length gives opaque black. Digits are read by
    // HexDigitValue, so upper-case letters give wrong (negative) values.
    static ColorF ParseColor(const std::wstring& text);
    // '0'..'9' give 0..9; every other character its code minus 87 ('a'..'f' give 10..15).
    static int HexDigitValue(wchar_t c);

private:
    std::wstring m_name;
    std::vector<std::wstring> m_elementNames;
    std::vector<AttributeContainer> m_entries;
    std::vector<ObjectHandle> m_objects;
};
} // namespace Brantle
