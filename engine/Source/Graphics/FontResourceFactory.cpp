/*
 * Loads an image font from a metrics text file and a strip image that share one base name. The
 * file is read whole, parsed into ImageFontMetrics, and passed with the strip to ImageFontBuilder.
 * Each failing step logs once and returns null.
 */
#include "Graphics/FontResourceFactory.h"

#include "Base/IAttributeContainer.h"
#include "Base/IStream.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Graphics/Image.h"
#include "Graphics/ImageFontBuilder.h"
#include "Graphics/ImageFontMetrics.h"
#include "Graphics/ImageManager.h"
#include "Platform/FileSpec.h"
#include "Platform/IFileSystem.h"
#include "Resources/ResourceManager.h"

namespace Brantle::Graphics
{
namespace
{
// Reads the file in fixed pieces into content. It returns false when there is no file system, the
// file does not open, or a read fails.
bool ReadWholeFile(IFileSystem* fileSystem, const std::wstring& name, const std::wstring& extension,
                   std::string& content)
{
    if (!fileSystem)
        return false;
    FileSpec spec(name, extension);
    IFileSystem::ScopedStream stream = fileSystem->OpenScoped(spec, FileAccessRead, FileOpenExisting);
    if (!stream)
        return false;
    content.clear();
    char piece[16384];
    int read = 0;
    bool ok = true;
    // Ends on the first read of 0 bytes or on a failed read; a failure returns false even though
    // some content may already have been appended.
    while ((ok = stream->Read(piece, sizeof piece, &read)) && read > 0)
        content.append(piece, static_cast<std::size_t>(read));
    return ok;
}
} // namespace

FontResourceFactory::FontResourceFactory() = default;

FontResourceFactory::FontResourceFactory(StripLoader loader) : m_loader(std::move(loader)) {}

Font* FontResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return LoadFont(attributes.GetString(L"src"), ResourceManager::Instance()->GetFileSystem(), m_loader)
        .release();
}

std::unique_ptr<Font> FontResourceFactory::LoadFont(const std::wstring& src, IFileSystem* fileSystem,
                                                    const StripLoader& loader)
{
    // Used only to name the file in log lines.
    const std::string file = ToUtf8(src) + ".txt";
    std::string text;
    if (!ReadWholeFile(fileSystem, src, L".txt", text))
    {
        BRANTLE_LOG("Font: metrics file %s was not found or could not be read.\n", file.c_str());
        return nullptr;
    }
    ImageFontMetrics metrics;
    std::string error;
    if (!metrics.Parse(text.data(), text.size(), error))
    {
        BRANTLE_LOG("Font: metrics file %s is not valid: %s.\n", file.c_str(), error.c_str());
        return nullptr;
    }
    // A test loader replaces ImageManager when one is given. The strip may come back null, and
    // Build still receives it.
    std::unique_ptr<Image> strip = loader ? loader(src) : ImageManager::LoadImage(fileSystem, src, true);
    std::unique_ptr<ImageFont> font = ImageFontBuilder::Build(metrics, std::move(strip), error);
    if (!font)
        BRANTLE_LOG("Font: metrics file %s does not match its image: %s.\n", file.c_str(), error.c_str());
    return font;
}
} // namespace Brantle::Graphics
