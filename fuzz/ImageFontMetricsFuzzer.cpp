// Feeds any input to the image-font loader as a metrics file: parsing, the
// checks against the strip, the sheet layout and the repacking, then measures
// and looks up every glyph of the font it made. A bad file may only give no
// font; nothing may crash or read outside a table.
#include "Graphics/FontResourceFactory.h"
#include "Graphics/Image.h"
#include "Graphics/ImageFontBuilder.h"
#include "Graphics/ImageFontMetrics.h"
#include "Support/MemoryFileSystem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace Brantle;
using namespace Brantle::Graphics;

namespace
{
// The strip handed to the loader is at most this large, so that repacking
// stays quick; files that reach further fail the strip check, as they should.
constexpr int MaxStripWidth = 1024;
constexpr int MaxStripHeight = 48;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The layout alone, for a strip as wide as the glyphs reach: arithmetic only.
    ImageFontMetrics metrics;
    std::string error;
    int stripWidth = 1;
    int stripHeight = 1;
    if (metrics.Parse(text.data(), text.size(), error))
    {
        long long reach = 1;
        for (const ImageFontMetrics::Record& record : metrics.records)
            reach = std::max(reach, static_cast<long long>(record.position) + record.width);
        ImageFontBuilder::SheetLayout layout;
        ImageFontBuilder::LayOutSheet(metrics, static_cast<int>(std::min(reach, 1LL << 30)), layout);
        stripWidth = static_cast<int>(std::min<long long>(reach, MaxStripWidth));
        stripHeight = static_cast<int>(
            std::min<long long>(static_cast<long long>(metrics.top) + metrics.height, MaxStripHeight));
    }

    Testing::MemoryFileSystem files;
    files.AddFile(L"Fuzz.txt", text);
    auto loader = [&](const std::wstring&)
    {
        auto strip = std::make_unique<Image>("strip", stripWidth, stripHeight);
        for (int x = 0; x < stripWidth; x += 3)
            strip->SetPixel(x, x % stripHeight, 0xFFFFFFFFu);
        return strip;
    };
    std::unique_ptr<Font> font = FontResourceFactory::LoadFont(L"Fuzz", &files, loader);
    if (!font)
        return 0;

    std::wstring all;
    for (int c = 1; c < 300; ++c)
    {
        Glyph glyph;
        font->GetGlyph(static_cast<wchar_t>(c), &glyph);
        if (glyph.image)
        {
            // The rectangle lies on the sheet.
            const Rect<int>& r = glyph.sourceRect;
            if (r.x < 0 || r.y < 0 || r.x + r.width > glyph.image->GetWidth() ||
                r.y + r.height > glyph.image->GetHeight())
                __builtin_trap();
        }
        font->GetAdvance(static_cast<wchar_t>(c), static_cast<wchar_t>(c + 1));
        all += static_cast<wchar_t>(c);
    }
    font->GetTextWidth(all.c_str());
    font->GetWrappedTextHeight(all.c_str(), 100.0f);
    return 0;
}
