// The "truetype" element: a TrueTypeFont with the attributes
//   face (text, "Arial")  family name to look for among the registered faces
//   src (text, empty)     ".ttf" file registered while the font lives, found
//                         by its bare name in the file system's index
//   size (int, 12)        points
//   bold, italic, underline, strikeout (bool, false), antialias (bool, true)
// The value is always a font; without a usable face it draws nothing.
#pragma once

#include "Graphics/Font.h"
#include "Resources/ResourceFactory.h"

namespace Brantle::Graphics
{
class TrueTypeFontResourceFactory : public ResourceFactory<Font>
{
public:
    Font* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
} // namespace Brantle::Graphics
