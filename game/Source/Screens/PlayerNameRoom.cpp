/*
 * Looks up a screen's name font by name and throws engine_error naming the screen and the font
 * when none is loaded, so every returned room has a font.
 */
#include "Screens/PlayerNameRoom.h"

#include "Base/EngineError.h"
#include "Resources/ResourcePtr.h"

namespace Quillbeck
{
PlayerNameRoom PlayerNameRoom::InFont(const char* screen, const char* fontName, int width)
{
    Brantle::ResourcePtr<Brantle::Graphics::Font> font(fontName);
    if (!font)
        throw Brantle::engine_error(__FILE__, __LINE__,
                                    std::string(screen) + ": the font \"" + fontName +
                                        "\" that player names are drawn in is not loaded.");
    return {font.Get(), width};
}
} // namespace Quillbeck
