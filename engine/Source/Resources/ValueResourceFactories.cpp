/*
 * Each Load builds one value with new from its element's attribute list and ignores the parser. An
 * absent attribute takes the default passed with it. RegisterValueResourceFactories then gives the
 * manager one new factory per element name. It registers the seven plain types first, then an
 * ArrayResourceFactory for each, typed by the value and its element factory.
 */
#include "Resources/ValueResourceFactories.h"

#include "Resources/ArrayResourceFactory.h"
#include "Resources/ResourceManager.h"

namespace Brantle
{
bool* BoolResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return new bool(attributes.GetBool(L"value", false));
}

int* IntResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return new int(attributes.GetInt(L"value", 0));
}

float* FloatResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return new float(attributes.GetFloat(L"value", 0.0f));
}

std::wstring* StringResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return new std::wstring(attributes.GetString(L"value"));
}

Vector2f* Vector2FResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return new Vector2f(attributes.GetFloat(L"x", 0.0f), attributes.GetFloat(L"y", 0.0f));
}

RectF* RectFResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    // The four floats go to RectF in x, y, w, h order, so <rectf x="2" w="5"/> gives (2, 0, 5, 0).
    return new RectF(attributes.GetFloat(L"x", 0.0f), attributes.GetFloat(L"y", 0.0f),
                     attributes.GetFloat(L"w", 0.0f), attributes.GetFloat(L"h", 0.0f));
}

ColorF* ColorFResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    // Every channel defaults to 1.0, so <colorf r="0"/> gives (0, 1, 1, 1) rather than all zeros.
    return new ColorF(attributes.GetFloat(L"r", 1.0f), attributes.GetFloat(L"g", 1.0f),
                      attributes.GetFloat(L"b", 1.0f), attributes.GetFloat(L"a", 1.0f));
}

void RegisterValueResourceFactories(ResourceManager& manager)
{
    // Each name gets its own new factory object, and the scalar names come before the array names.
    manager.RegisterFactory(L"bool", new BoolResourceFactory());
    manager.RegisterFactory(L"int", new IntResourceFactory());
    manager.RegisterFactory(L"float", new FloatResourceFactory());
    manager.RegisterFactory(L"string", new StringResourceFactory());
    manager.RegisterFactory(L"vector2f", new Vector2FResourceFactory());
    manager.RegisterFactory(L"rectf", new RectFResourceFactory());
    manager.RegisterFactory(L"colorf", new ColorFResourceFactory());
    // The array names are the scalar names with "array" appended.
    manager.RegisterFactory(L"boolarray", new ArrayResourceFactory<bool, BoolResourceFactory>());
    manager.RegisterFactory(L"intarray", new ArrayResourceFactory<int, IntResourceFactory>());
    manager.RegisterFactory(L"floatarray", new ArrayResourceFactory<float, FloatResourceFactory>());
    manager.RegisterFactory(L"stringarray", new ArrayResourceFactory<std::wstring, StringResourceFactory>());
    manager.RegisterFactory(L"vector2farray", new ArrayResourceFactory<Vector2f, Vector2FResourceFactory>());
    manager.RegisterFactory(L"rectfarray", new ArrayResourceFactory<RectF, RectFResourceFactory>());
    manager.RegisterFactory(L"colorfarray", new ArrayResourceFactory<ColorF, ColorFResourceFactory>());
}
} // namespace Brantle
