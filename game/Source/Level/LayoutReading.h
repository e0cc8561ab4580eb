// What the store-floor builders (the layout and the goodies) share: reading
// an element's place and blink, and handing a new object to the screen.
#pragma once

#include "Base/Vector2.h"
#include "Foundation/XmlReader.h"
#include "Framework/ObjectDatabase.h"

namespace Quillbeck::LayoutReading
{
// Adds object to the current screen (the play screen while loading); without
// one (a settings test) the object is dropped and nullptr comes back.
template <class T> T* AddToScreenOrDrop(T* object)
{
    if (!object)
        return nullptr;
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
    {
        screen->AddObject(object);
        return object;
    }
    delete object;
    return nullptr;
}

inline Brantle::Vector2<float> ReadLocation(XmlReader& reader, const xmlpp::Node* node)
{
    return Brantle::Vector2<float>(reader.GetRequiredAttribute<float>(node, "x"),
                                   reader.GetRequiredAttribute<float>(node, "y"));
}

inline bool ReadBlink(XmlReader& reader, const xmlpp::Node* node)
{
    return reader.GetAttribute<bool>(node, "newPowerupBlink", true, nullptr);
}
} // namespace Quillbeck::LayoutReading
