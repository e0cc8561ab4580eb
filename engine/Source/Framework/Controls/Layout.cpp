/*
 * Turns layout entries into screen objects. CreateObjects looks up each entry's element name in a
 * fixed table of builder functions. The builder reads the entry's attributes through a LayoutEntry
 * and makes the object. CreateObjects then applies the entry's visibility to visible objects and
 * hands each object to the current screen's database through AddObject, which records the handle.
 * DestroyObjects later removes those handles from whichever screen is current. Builders read
 * required resources with LayoutEntry's Require calls, which throw, and optional ones with Find
 * calls, which give null.
 */
#include "Framework/Controls/Layout.h"

#include "Base/EngineError.h"
#include "Base/TextConversion.h"
#include "Framework/Controls/BackgroundObject.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/CheckBoxObject.h"
#include "Framework/Controls/LayoutEntry.h"
#include "Framework/Controls/ListObject.h"
#include "Framework/Controls/NineBrushObject.h"
#include "Framework/Controls/RadioButtonObject.h"
#include "Framework/Controls/ScrollBarObject.h"
#include "Framework/Controls/SliderObject.h"
#include "Framework/Controls/TextEditObject.h"
#include "Framework/Controls/ThreeBrushObject.h"
#include "Framework/IVisible.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourceManager.h"

#include <memory>

namespace Brantle
{
namespace
{
// Each builder makes the object of one element kind from an entry.
using Builder = Object* (*)(const LayoutEntry& entry);

Object* BuildBackground(const LayoutEntry& entry)
{
    return new BackgroundObject(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                                entry.FindImageList(L"images"), entry.GetFloat(L"width"),
                                entry.GetFloat(L"height"));
}

Object* BuildTextEdit(const LayoutEntry& entry)
{
    auto field = std::make_unique<TextEditObject>(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                                                  entry.RequireImageList(L"fieldImages"),
                                                  entry.FindImage(L"cursorImage"), entry.GetFloat(L"width"),
                                                  entry.RequireFont(L"font"), entry.GetColor(L"color"));
    // Both limits default to -1 when the attribute is absent. Holding the field in a unique_ptr
    // until release means it is freed if anything throws before it is handed on.
    field->SetMaxCharacters(entry.GetInt(L"maxCharacters", -1));
    field->SetMaxStringWidth(entry.GetInt(L"maxStringWidth", -1));
    return field.release();
}

Object* BuildList(const LayoutEntry& entry)
{
    return new ListObject(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                          entry.RequireImageList(L"images"), entry.GetFloat(L"width"),
                          entry.GetFloat(L"height"), entry.RequireFont(L"font"), entry.GetColor(L"textColor"),
                          entry.GetColor(L"selectedTextColor"));
}

Object* BuildScrollBar(const LayoutEntry& entry)
{
    return new ScrollBarObject(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                               entry.RequireImageList(L"channelImages"), entry.FindImageList(L"thumbImages"),
                               entry.FindImageList(L"upArrowImages"),
                               entry.RequireImageList(L"downArrowImages"), entry.GetFloat(L"height"));
}

Object* BuildSlider(const LayoutEntry& entry)
{
    auto slider = std::make_unique<SliderObject>(
        entry.GetName(), entry.GetLayer(), entry.GetLocation(), entry.RequireImageList(L"channelImages"),
        entry.RequireImageList(L"thumbImages"), entry.GetFloat(L"width"), 0.0f);
    // alphaSensitivity defaults to 25, the same default the check box, button and radio button
    // builders use.
    slider->SetAlphaSensitivity(entry.GetInt(L"alphaSensitivity", 25));
    slider->SetSoundList(entry.FindSoundList(L"sounds"));
    return slider.release();
}

Object* BuildCheckBox(const LayoutEntry& entry)
{
    // The images are required here, so a missing list throws through LayoutEntry, naming the
    // layout, element and attribute, before the check box's own null check runs. The temporary
    // text string lives until the constructor returns.
    auto box = std::make_unique<CheckBoxObject>(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                                                entry.RequireImageList(L"images"), entry.GetFloat(L"width"),
                                                entry.GetString(L"text").c_str(), entry.FindFont(L"font"),
                                                entry.GetColor(L"color"));
    box->SetAlphaSensitivity(entry.GetInt(L"alphaSensitivity", 25));
    box->SetSoundList(entry.FindSoundList(L"sounds"));
    return box.release();
}

Object* BuildButton(const LayoutEntry& entry)
{
    // Unlike the check box and radio button, the button takes its images through FindImageList, so
    // a missing list reaches the button as null instead of throwing here.
    auto button = std::make_unique<ButtonObject>(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                                                 entry.FindImageList(L"images"), entry.GetFloat(L"width"),
                                                 entry.GetString(L"text").c_str(), entry.FindFont(L"font"),
                                                 entry.GetColor(L"color"));
    button->SetAlphaSensitivity(entry.GetInt(L"alphaSensitivity", 25));
    button->SetKeyCode(entry.GetKeyCode());
    button->SetSoundList(entry.FindSoundList(L"sounds"));
    return button.release();
}

Object* BuildRadioButton(const LayoutEntry& entry)
{
    // The group attribute is read as an interned name; an absent or empty one gives the empty
    // name.
    auto radio = std::make_unique<RadioButtonObject>(
        entry.GetInterned(L"group"), entry.GetName(), entry.GetLayer(), entry.GetLocation(),
        entry.RequireImageList(L"images"), entry.GetFloat(L"width"), entry.GetString(L"text").c_str(),
        entry.FindFont(L"font"), entry.GetColor(L"color"), entry.FindFont(L"onFont"),
        entry.GetColor(L"onColor"));
    radio->SetAlphaSensitivity(entry.GetInt(L"alphaSensitivity", 25));
    radio->SetSoundList(entry.FindSoundList(L"sounds"));
    return radio.release();
}

void Align(SpriteObject& sprite, const LayoutEntry& entry)
{
    // ParseHAlign and ParseVAlign turn unknown or absent values into 0.
    sprite.SetHAlign(LayoutEntry::ParseHAlign(entry.GetString(L"halign")));
    sprite.SetVAlign(LayoutEntry::ParseVAlign(entry.GetString(L"valign")));
}

Object* BuildTextSprite(const LayoutEntry& entry)
{
    auto sprite = std::make_unique<TextSpriteObject>(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                                                     entry.GetString(L"text"), entry.FindFont(L"font"),
                                                     entry.GetColor(L"color"), entry.GetFloat(L"width"));
    Align(*sprite, entry);
    return sprite.release();
}

Object* BuildImageSprite(const LayoutEntry& entry)
{
    auto sprite = std::make_unique<ImageSpriteObject>(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                                                      entry.FindImage(L"src"));
    Align(*sprite, entry);
    return sprite.release();
}

Object* BuildNineBrush(const LayoutEntry& entry)
{
    return new NineBrushObject(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                               entry.GetFloat(L"width"), entry.GetFloat(L"height"),
                               entry.FindImageList(L"images"));
}

Object* BuildThreeBrush(const LayoutEntry& entry)
{
    return new ThreeBrushObject(entry.GetName(), entry.GetLayer(), entry.GetLocation(),
                                entry.FindImageList(L"images"), entry.GetFloat(L"width"));
}

struct ElementKind
{
    const wchar_t* element;
    Builder build;
};

// In the order the element names are compared.
constexpr ElementKind ElementKinds[] = {
    {L"background", BuildBackground},   {L"textedit", BuildTextEdit},       {L"list", BuildList},
    {L"scrollbar", BuildScrollBar},     {L"slider", BuildSlider},           {L"checkbox", BuildCheckBox},
    {L"button", BuildButton},           {L"radiobutton", BuildRadioButton}, {L"textsprite", BuildTextSprite},
    {L"imagesprite", BuildImageSprite}, {L"ninebrush", BuildNineBrush},     {L"threebrush", BuildThreeBrush},
};

// A linear search comparing whole strings, so "Button" or "button " finds nothing. The names in
// ElementKinds are distinct, so the first match is the only one.
Builder FindBuilder(const std::wstring& element)
{
    for (const ElementKind& kind : ElementKinds)
        if (element == kind.element)
            return kind.build;
    return nullptr;
}

// Returns the current screen's database or throws naming the layout. CreateObjects and AddObject
// both call it; in CreateObjects the call fails before any builder runs.
ObjectDatabase* RequireCurrentScreen(const std::wstring& layout)
{
    ObjectDatabase* database = ObjectDatabase::GetCurrent();
    if (!database)
        throw engine_error(__FILE__, __LINE__,
                           "Layout \"" + ToUtf8(layout) + "\": there is no current screen to build it in.");
    return database;
}
} // namespace

Layout* Layout::Get(const InternedName& name)
{
    // An empty name throws without a lookup, and a descriptor whose resource is not loaded throws
    // just as a missing one does.
    ResourceDescriptor<Layout>* descriptor = name.IsEmpty() ? nullptr : FindDescriptor<Layout>(name);
    if (!descriptor || !descriptor->Get())
        throw engine_error(__FILE__, __LINE__, std::string("Layout \"") + name.c_str() + "\" is not loaded.");
    return descriptor->Get();
}

void Layout::AddEntry(const std::wstring& element, const IAttributeContainer& attributes)
{
    m_elementNames.push_back(element);
    // Any other container kind still appends an empty entry, so m_elementNames and m_entries stay
    // the same length and index i names the same entry in both.
    if (const auto* container = dynamic_cast<const AttributeContainer*>(&attributes))
        m_entries.push_back(*container);
    else
        m_entries.emplace_back();
}

void Layout::CreateObjects()
{
    // Checked up front so that nothing is built when there is no current screen; AddObject checks
    // again for each object.
    RequireCurrentScreen(m_name);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        const Builder build = FindBuilder(m_elementNames[i]);
        // Unknown elements are skipped and leave no handle, so there can be fewer recorded handles
        // than entries.
        if (!build)
            continue;
        const LayoutEntry entry(m_name, m_elementNames[i], m_entries[i]);
        Object* object = build(entry);
        // Only objects implementing IVisible take the visible attribute, which defaults to true;
        // other objects ignore it.
        if (auto* visible = dynamic_cast<IVisible*>(object))
            visible->SetVisible(entry.IsVisible());
        AddObject(object);
    }
}

void Layout::AddObject(Object* object)
{
    // The object is owned before the database lookup, so if RequireCurrentScreen throws it is
    // deleted rather than leaked. release hands it to the database only once a screen exists.
    std::unique_ptr<Object> owned(object);
    ObjectDatabase* database = RequireCurrentScreen(m_name);
    m_objects.push_back(database->AddObject(owned.release()));
}

void Layout::DestroyObjects()
{
    // With no current screen nothing is removed, but the handles are still cleared.
    ObjectDatabase* database = ObjectDatabase::GetCurrent();
    if (database)
        for (const ObjectHandle handle : m_objects)
            database->RemoveObject(handle);
    m_objects.clear();
}

ColorF Layout::ParseColor(const std::wstring& text)
{
    // Any length other than exactly 9 gives opaque black. Example: "#ff800080" gives red 255/255 =
    // 1, green 128/255 ≈ 0.502, blue 0 and alpha ≈ 0.502.
    ColorF color(0.0f, 0.0f, 0.0f, 1.0f);
    if (text.size() != 9)
        return color;
    float* components[] = {&color.r, &color.g, &color.b, &color.a};
    for (int i = 0; i < 4; ++i)
    {
        // Pair i sits at characters 1 + 2i and 2 + 2i, high digit first; character 0 is skipped.
        const int value = 16 * HexDigitValue(text[1 + 2 * i]) + HexDigitValue(text[2 + 2 * i]);
        *components[i] = static_cast<float>(value / 255.0);
    }
    return color;
}

int Layout::HexDigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    return static_cast<int>(c) - 87;
}
} // namespace Brantle
