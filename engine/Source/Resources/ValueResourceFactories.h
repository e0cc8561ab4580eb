// Factories of the plain value elements: bool, int, float, string, vector2f,
// rectf and colorf. Each reads only its element's attributes and never moves
// the parser; absent attributes give the defaults, unparsable numbers give 0.
//   bool     "value" (false)            int    "value" (0)
//   float    "value" (0.0)              string "value" (empty)
//   vector2f "x", "y" (0.0)             rectf  "x", "y", "w", "h" (0.0)
//   colorf   "r", "g", "b", "a" (1.0)
#pragma once

#include "Base/ColorF.h"
#include "Base/Rect.h"
#include "Base/Vector2.h"
#include "Resources/ResourceFactory.h"

#include <string>

namespace Brantle
{
class ResourceManager;

class BoolResourceFactory : public ResourceFactory<bool>
{
public:
    bool* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

class IntResourceFactory : public ResourceFactory<int>
{
public:
    int* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

class FloatResourceFactory : public ResourceFactory<float>
{
public:
    float* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

class StringResourceFactory : public ResourceFactory<std::wstring>
{
public:
    std::wstring* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

class Vector2FResourceFactory : public ResourceFactory<Vector2f>
{
public:
    Vector2f* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

class RectFResourceFactory : public ResourceFactory<RectF>
{
public:
    RectF* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

class ColorFResourceFactory : public ResourceFactory<ColorF>
{
public:
    ColorF* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

// Registers the seven value factories and their seven array forms ("bool" ...
// "colorf", then "boolarray" ... "colorfarray").
void RegisterValueResourceFactories(ResourceManager& manager);
} // namespace Brantle
