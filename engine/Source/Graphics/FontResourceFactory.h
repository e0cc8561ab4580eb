// The "font" element: an image font from "<src>.txt" (its metrics, see
// ImageFontMetrics) and the strip image "<src>" (PNG, GIF or JPEG, with an
// optional "_mask" image), both found through the resource manager's file
// system. The value is the new ImageFont, or null (no font) when the metrics
// file is missing or invalid or the glyphs do not fit the strip; each of those
// writes one log line naming the file. A strip image that does not load gives
// a font that measures text but draws nothing.
#pragma once

#include "Graphics/Font.h"
#include "Resources/ResourceFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace Brantle
{
class IFileSystem;
}

namespace Brantle::Graphics
{
class Image;

class FontResourceFactory : public ResourceFactory<Font>
{
public:
    // Loads the strip image of a name (without extension); null when absent.
    using StripLoader = std::function<std::unique_ptr<Image>(const std::wstring& name)>;

    // The strip comes through the engine's image loader (ImageManager, masks allowed).
    FontResourceFactory();
    // The strip comes from loader (tests).
    explicit FontResourceFactory(StripLoader loader);

    Font* Load(const IAttributeContainer& attributes, XMLParser& parser) override;

    // The font of src as Load builds it; null as described above. An empty
    // loader loads the strip through ImageManager from fileSystem.
    static std::unique_ptr<Font> LoadFont(const std::wstring& src, IFileSystem* fileSystem,
                                          const StripLoader& loader);

private:
    StripLoader m_loader;
};
} // namespace Brantle::Graphics
