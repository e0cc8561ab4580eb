/*
 * Builds a TrueTypeFont from the element's attributes, using the defaults of face "Arial", size 12
 * and antialias on; the parser argument goes unused.
 */
#include "Graphics/TrueTypeFontResourceFactory.h"

#include "Base/IAttributeContainer.h"
#include "Graphics/TrueTypeFont.h"

namespace Brantle::Graphics
{
Font* TrueTypeFontResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return new TrueTypeFont(attributes.GetStringOr(L"face", L"Arial"), attributes.GetString(L"src"),
                            attributes.GetInt(L"size", 12), attributes.GetBool(L"bold", false),
                            attributes.GetBool(L"italic", false), attributes.GetBool(L"underline", false),
                            attributes.GetBool(L"strikeout", false), attributes.GetBool(L"antialias", true));
}
} // namespace Brantle::Graphics
