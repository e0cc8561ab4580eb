// The GIF decoder against files written by our own test encoder (exact
// expected pixels), hand-made code streams for the LZW faults, and a corpus
// made by ImageMagick's convert compared with ImageMagick's own decoding.
#include "Graphics/GifDecoder.h"
#include "Graphics/GifLzwDecode.h"

#include "Base/Log.h"
#include "Engine/Graphics/ImageFileWriters.h"
#include "Engine/Platform/TempFolder.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
// Returns the decoder's output even when decoding fails, with ok carrying the result. The refusal
// tests rely on this to check that a failed decode leaves no pixels.
GifDecoder::Output Decode(const std::string& bytes, bool maskMode, bool& ok)
{
    Brantle::Testing::MemoryStream stream(bytes);
    GifDecoder::Output out;
    ok = GifDecoder::Decode(stream, maskMode, out);
    return out;
}

// Seeded, so the same seed always gives the same colours. GifWithCodes and the early-end test both
// use Palette(4, 9) and so agree. Only the low 24 bits are kept; alpha is the decoder's to set.
std::vector<std::uint32_t> Palette(int count, std::uint32_t seed)
{
    std::vector<std::uint32_t> palette;
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i)
        palette.push_back(random() & 0xFFFFFF);
    return palette;
}

// Fills count indexes with runs of 1 to 6 equal values, and the last run is cut short at count.
// Indexes are taken modulo colours, so they stay inside a palette of that size; colours must be
// between 1 and 256 to fit uint8_t.
std::vector<std::uint8_t> RandomIndexes(int count, int colours, std::uint32_t seed)
{
    std::vector<std::uint8_t> indexes;
    std::mt19937 random(seed);
    // Runs of equal indexes so that the table gets long strings too.
    while (static_cast<int>(indexes.size()) < count)
    {
        const auto index = static_cast<std::uint8_t>(random() % colours);
        const int run = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < run && static_cast<int>(indexes.size()) < count; ++i)
            indexes.push_back(index);
    }
    return indexes;
}

GifImageSpec MakeGifImage(int width, int height, int colours, std::uint32_t seed)
{
    GifImageSpec image;
    image.width = width;
    image.height = height;
    image.indexes = RandomIndexes(width * height, colours, seed);
    return image;
}

// Screen and image are the same size. The index seed is one above the palette seed, so the two
// sequences differ.
GifSpec OneImage(int width, int height, int colours, std::uint32_t seed)
{
    GifSpec spec;
    spec.screenWidth = width;
    spec.screenHeight = height;
    spec.globalPalette = Palette(colours, seed);
    spec.images.push_back(MakeGifImage(width, height, colours, seed + 1));
    return spec;
}

// The screen as the decoder should show it: the first image at its offset,
// clipped; transparent black where it does not reach.
std::vector<std::uint32_t> Expected(const GifSpec& spec)
{
    // Starts all zero, which is transparent black wherever the image does not reach.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(spec.screenWidth) * spec.screenHeight, 0);
    const GifImageSpec& image = spec.images.front();
    const std::vector<std::uint32_t>& palette =
        image.localPalette.empty() ? spec.globalPalette : image.localPalette;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
        {
            const int sx = image.left + x;
            const int sy = image.top + y;
            // Only the right and bottom edges are clipped; every case places images at
            // non-negative offsets. Example: the 8 x 6 image at (6, 5) on a 10 x 8 screen keeps
            // columns 6 to 9 and rows 5 to 7.
            if (sx >= spec.screenWidth || sy >= spec.screenHeight)
                continue;
            const int index = image.indexes[static_cast<std::size_t>(y) * image.width + x];
            // Full alpha unless the index equals transparentIndex. A transparentIndex of -1 never
            // matches an index of 0 to 255.
            pixels[static_cast<std::size_t>(sy) * spec.screenWidth + sx] =
                palette[index] | (index == image.transparentIndex ? 0u : 0xFF000000u);
        }
    return pixels;
}

// `transparent` is the hasTransparency the decoder should report. The offset case sets it without
// a transparent index, because part of its screen stays transparent black.
struct GifCase
{
    const char* name;
    GifSpec spec;
    bool transparent;
};

std::vector<GifCase> GifCases()
{
    std::vector<GifCase> cases;
    // Bits 1 to 8 give palettes of 2 to 256 colours, each on a 31 x 13 image.
    for (int bits = 1; bits <= 8; ++bits)
        cases.push_back(
            {"palette bits", OneImage(31, 13, 1 << bits, static_cast<std::uint32_t>(bits)), false});

    GifSpec local = OneImage(9, 7, 4, 20);
    // The local table has 16 colours against a global table of 4, and the indexes are redrawn over
    // 16. Indexes above 3 are only valid with the local table, so the decoder must choose it.
    local.images[0].localPalette = Palette(16, 21);
    local.images[0].indexes = RandomIndexes(9 * 7, 16, 22);
    cases.push_back({"local colour table on the first image", local, false});

    // Heights below and around the interlace step of 8 leave some of the later passes short or
    // empty.
    for (int height : {1, 2, 3, 5, 9, 17})
    {
        GifSpec interlaced = OneImage(3, height, 8, 30 + static_cast<std::uint32_t>(height));
        interlaced.images[0].interlaced = true;
        cases.push_back({"interlaced", interlaced, false});
    }

    GifSpec transparent = OneImage(12, 6, 4, 40);
    transparent.images[0].transparentIndex = 2;
    cases.push_back({"transparent colour", transparent, true});

    GifSpec noClear = OneImage(20, 10, 8, 50);
    noClear.images[0].clearFirst = false;
    cases.push_back({"no clear code at the start", noClear, false});

    GifSpec wideCodes = OneImage(16, 8, 4, 60);
    // A minimum code size of 8 for a 4-colour palette: the encoder's codes are wider than the
    // palette needs.
    wideCodes.images[0].minCodeSize = 8;
    cases.push_back({"code size wider than the palette", wideCodes, false});

    GifSpec offset = OneImage(10, 8, 4, 70);
    offset.images[0] = MakeGifImage(8, 6, 4, 71);
    offset.images[0].left = 6;
    offset.images[0].top = 5;
    cases.push_back({"image placed at an offset and clipped", offset, true});

    GifSpec animated = OneImage(6, 6, 4, 80);
    animated.images.push_back(MakeGifImage(6, 6, 4, 81));
    cases.push_back({"several images: the first", animated, false});

    GifSpec longControl = OneImage(5, 5, 4, 90);
    // A graphics control block of 6 bytes, two more than the standard 4. The decoder must skip the
    // extra bytes to find the image.
    longControl.images[0].controlBlockSize = 6;
    longControl.images[0].transparentIndex = 1;
    longControl.commentBeforeImage = true;
    cases.push_back({"control block of 6 bytes and a comment", longControl, true});

    // 200 x 150 = 30000 pixels over 256 colours gives the LZW table enough strings to fill its
    // 4096 entries.
    GifSpec large = OneImage(200, 150, 256, 100);
    cases.push_back({"table fills up and is cleared", large, false});
    return cases;
}

TEST(GifDecoderTest, DecodesFilesOfEveryShape)
{
    for (const GifCase& item : GifCases())
    {
        SCOPED_TRACE(item.name);
        bool ok = false;
        // EncodeGif is the test encoder, so each expected pixel comes from the same spec through
        // Expected.
        GifDecoder::Output out = Decode(EncodeGif(item.spec), false, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(out.width, item.spec.screenWidth);
        EXPECT_EQ(out.height, item.spec.screenHeight);
        EXPECT_EQ(out.frameCount, 1);
        EXPECT_EQ(out.hasTransparency, item.transparent);
        const std::vector<std::uint32_t> expected = Expected(item.spec);
        // out.pixels carries no size, so only the screen-sized prefix is copied for the
        // comparison.
        const std::vector<std::uint32_t> actual(out.pixels.get(), out.pixels.get() + expected.size());
        EXPECT_EQ(actual, expected);
    }
}

TEST(GifDecoderTest, MaskModeAveragesThePaletteColour)
{
    GifSpec spec = OneImage(4, 3, 2, 1);
    spec.globalPalette = {0x1E3C5B, 0xFFFFFF}; // (30 + 60 + 91) / 3 = 60
    spec.images[0].transparentIndex = 1;       // masks ignore transparency
    bool ok = false;
    GifDecoder::Output out = Decode(EncodeGif(spec), true, ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(out.mask);
    EXPECT_FALSE(out.pixels);
    // Index 0 gives the averaged 60. Index 1 is white and gives 255 even though it is the
    // transparent index.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(out.mask[i], spec.images[0].indexes[i] == 0 ? 60 : 255) << i;
}

TEST(GifDecoderTest, ControlBlockTooShortForTheTransparentIndexIsSkippedWhole)
{
    GifSpec spec = OneImage(5, 4, 4, 3);
    spec.images[0].transparentIndex = 0;
    spec.images[0].controlBlockSize = 3; // flags and delay, no index
    bool ok = false;
    GifDecoder::Output out = Decode(EncodeGif(spec), false, ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(out.hasTransparency);
    // Expected treats -1 as no transparent index, so every pixel keeps full alpha. This matches a
    // decoder that ignored the short block.
    spec.images[0].transparentIndex = -1;
    const std::vector<std::uint32_t> expected = Expected(spec);
    EXPECT_EQ(std::vector<std::uint32_t>(out.pixels.get(), out.pixels.get() + expected.size()), expected);
}

TEST(GifDecoderTest, RefusesFilesWithoutAnImage)
{
    const std::string valid = EncodeGif(OneImage(4, 4, 4, 5));
    // 13 header bytes plus the 12-byte palette of 4 colours, followed directly by the trailer
    // 0x3B.
    const std::string headerOnly = valid.substr(0, 13 + 4 * 3) + "\x3B";
    // Each cut falls inside one structure: 10 of the 13 header bytes, 2 of the 12 palette bytes,
    // and 5 of the 10 image descriptor bytes.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty", ""},
        {"not a GIF", "PNG89a" + valid.substr(6)},
        {"header cut short", valid.substr(0, 10)},
        {"palette cut short", valid.substr(0, 15)},
        {"trailer before any image", headerOnly},
        {"end of data before any image", headerOnly.substr(0, headerOnly.size() - 1)},
        {"image descriptor cut short", valid.substr(0, 13 + 12 + 5)},
    };
    for (const auto& [name, bytes] : files)
    {
        // ok starts true, so the test fails if the decoder does not report failure.
        bool ok = true;
        GifDecoder::Output out = Decode(bytes, false, ok);
        EXPECT_FALSE(ok) << name;
        EXPECT_FALSE(out.pixels) << name;
    }
}

// A 65535 x 65535 screen would need 16 GiB: refused from the header alone (an
// allocation that size would abort the test under the address sanitizer).
TEST(GifDecoderTest, RefusesPicturesBeyondTheSizeLimits)
{
    struct Case
    {
        int screenWidth, screenHeight, imageWidth, imageHeight;
    };
    // Screens far too large, one column or one row too many, zero wide, and images far larger than
    // their 10 x 10 screen. Each must be refused at the header.
    for (const Case& size : {Case{65535, 65535, 1, 1}, Case{16385, 1, 1, 1}, Case{16384, 4097, 1, 1},
                             Case{0, 10, 1, 1}, Case{10, 10, 65535, 65535}, Case{10, 10, 16384, 16384}})
    {
        GifSpec spec;
        spec.screenWidth = size.screenWidth;
        spec.screenHeight = size.screenHeight;
        spec.globalPalette = Palette(2, 1);
        GifImageSpec image;
        image.width = size.imageWidth;
        image.height = size.imageHeight;
        spec.images.push_back(image); // no index data: the header is enough
        // Captures log output so the refusal message can be checked, and prints it if the message
        // is missing.
        Log::Capture log;
        bool ok = true;
        Decode(EncodeGif(spec), false, ok);
        EXPECT_FALSE(ok) << size.screenWidth << "x" << size.screenHeight;
        EXPECT_TRUE(log.Contains("GifDecoder: refused")) << log.Text();
    }
}

// Codes packed least significant bit first, each with its width.
std::string PackCodes(const std::vector<std::pair<int, int>>& codes)
{
    // Each code is shifted above the bits already waiting, and full bytes are flushed from the low
    // end. Example: {4, 3} then {1, 3} gives word 4 | 1 << 3 = 12 over 6 bits, so the final
    // partial byte is 0x0C.
    std::string bytes;
    std::uint32_t word = 0;
    int bits = 0;
    for (const auto& [code, width] : codes)
    {
        word |= static_cast<std::uint32_t>(code) << bits;
        bits += width;
        while (bits >= 8)
        {
            bytes += static_cast<char>(word & 0xFF);
            word >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        bytes += static_cast<char>(word & 0xFF);
    return bytes;
}

// A 4 x 4 image of a 4-colour palette with the given code stream.
std::string GifWithCodes(int minCodeSize, const std::string& codes)
{
    // Keeps the real file up to its image data, then writes a new minimum code size and the given
    // codes. The codes go out as sub-blocks of at most 255 bytes, each preceded by its length,
    // followed by a zero block and the trailer. With empty codes only the zero block is written.
    std::string bytes = EncodeGif(OneImage(4, 4, 4, 9));
    const std::size_t data = 13 + 12 + 10; // header, palette, image descriptor
    std::string out = bytes.substr(0, data);
    out += static_cast<char>(minCodeSize);
    for (std::size_t at = 0; at < codes.size(); at += 255)
    {
        const std::size_t count = std::min<std::size_t>(255, codes.size() - at);
        out += static_cast<char>(count);
        out += codes.substr(at, count);
    }
    out += '\0';
    out += '\x3B';
    return out;
}

// Every stream is faulty. The decoder still succeeds with a 4 x 4 pixel buffer, but counts no
// frame. With code size 9 the clear and end codes are 512 and 513, written 10 bits wide; code size
// 12 uses 13-bit codes.
TEST(GifDecoderTest, BadCodeStreamsKeepThePixelsButCountNoFrame)
{
    // min code size 2: clear 4, end 5, first free 6; 3-bit codes.
    const std::vector<std::pair<const char*, std::string>> streams = {
        {"code size 1", GifWithCodes(1, PackCodes({{2, 2}, {1, 2}, {3, 2}}))},
        {"code size 9", GifWithCodes(9, PackCodes({{512, 10}, {1, 10}, {513, 10}}))},
        {"code size 12", GifWithCodes(12, PackCodes({{1, 13}, {2, 13}}))},
        {"code above the next free entry", GifWithCodes(2, PackCodes({{4, 3}, {1, 3}, {7, 3}}))},
        {"next free code right after a clear", GifWithCodes(2, PackCodes({{4, 3}, {1, 3}, {4, 3}, {6, 3}}))},
        {"next free code at the start", GifWithCodes(2, PackCodes({{6, 3}, {1, 3}}))},
        {"no data at all", GifWithCodes(2, "")},
    };
    for (const auto& [name, bytes] : streams)
    {
        bool ok = false;
        GifDecoder::Output out = Decode(bytes, false, ok);
        ASSERT_TRUE(ok) << name;
        EXPECT_EQ(out.frameCount, 0) << name;
        EXPECT_EQ(out.width, 4) << name;
        ASSERT_TRUE(out.pixels) << name;
    }
}

TEST(GifDecoderTest, DataEndingEarlyGivesThePixelsDecodedSoFar)
{
    // Three pixels (1, 2, then 1 2 from the new entry 6... cut before the end code).
    bool ok = false;
    // Clear, then 1 and 2, which also defines entry 6 as "1 2"; then 6 gives "1 2" again. That is
    // four pixels 1 2 1 2 before the data runs out. The other twelve pixels stay at palette index
    // 0, and the frame still counts.
    GifDecoder::Output out = Decode(GifWithCodes(2, PackCodes({{4, 3}, {1, 3}, {2, 3}, {6, 3}})), false, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(out.frameCount, 1);
    const std::vector<std::uint32_t> palette = Palette(4, 9);
    const std::uint32_t p[4] = {0xFF000000u | palette[0], 0xFF000000u | palette[1], 0xFF000000u | palette[2],
                                0xFF000000u | palette[3]};
    const std::vector<std::uint32_t> expected = {p[1], p[2], p[1], p[2], p[0], p[0], p[0], p[0],
                                                 p[0], p[0], p[0], p[0], p[0], p[0], p[0], p[0]};
    EXPECT_EQ(std::vector<std::uint32_t>(out.pixels.get(), out.pixels.get() + 16), expected);
}

// Straight to the LZW expansion: every interlaced height writes only inside
// its rows (the buffer is exactly stride x height, so the sanitizer sees any
// stray write) and puts every row where it belongs.
TEST(GifLzwDecodeTest, InterlacedRowsLandInPlace)
{
    // Each row is filled with its own row number, so a row written to the wrong place shows up as
    // a wrong value. A stride of 4 against a width of 3 leaves the last byte of every row at 0xEE,
    // and the checks read only the first 3.
    for (int height = 1; height <= 20; ++height)
    {
        const int width = 3;
        const int stride = 4;
        // Stored order of the passes: row numbers as the indexes.
        std::vector<std::uint8_t> stored;
        // The four interlace passes of GIF: every 8th row from 0, every 8th from 4, every 4th from
        // 2, then every 2nd from 1.
        static constexpr int Start[4] = {0, 4, 2, 1};
        static constexpr int Step[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int row = Start[pass]; row < height; row += Step[pass])
                stored.insert(stored.end(), width, static_cast<std::uint8_t>(row));
        // A minimum code size of 5 covers 32 values, enough for row numbers up to 19.
        const std::vector<std::uint8_t> codes = EncodeLzw(stored, 5, true);
        std::vector<std::uint8_t> indexes(static_cast<std::size_t>(stride) * height, 0xEE);
        // The decoder writes straight into a buffer of exactly stride x height bytes; the test
        // expects a nonzero return.
        EXPECT_NE(GifLzwDecode(codes.data(), codes.size(), indexes.data(), 5, stride, width, height, true),
                  0u);
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(indexes[static_cast<std::size_t>(row) * stride + x], row) << height << " " << row;
    }
}

// ---------------------------------------------------------------------------
// ImageMagick comparison.

bool HaveConvert()
{
    // `command -v` succeeds only when convert is on the shell's path, and system then returns 0.
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

std::string Quote(const std::filesystem::path& path)
{
    // Single quotes keep spaces in the temporary path, or the [0] frame suffix, from being split
    // or expanded by the shell.
    return "'" + path.string() + "'";
}

TEST(GifDecoderTest, MatchesImageMagickOnItsOwnAndOurFiles)
{
    if (!HaveConvert())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    TempFolder folder;
    const std::filesystem::path dir = folder.Path();

    // ImageMagick's files: 1- to 8-bit palettes, interlaced, transparent,
    // several frames (later ones with local tables), an offset first frame.
    std::vector<std::string> commands;
    // Each palette size gets a plain and an interlaced file. Fixed seeds make the plasma images
    // repeatable.
    for (int bits = 1; bits <= 8; ++bits)
    {
        const std::string colours = std::to_string(1 << bits);
        commands.push_back("-seed " + colours + " -size 47x29 plasma: -colors " + colours + " colours" +
                           colours + ".gif");
        commands.push_back("-seed " + colours + " -size 23x11 plasma: -colors " + colours +
                           " -interlace GIF interlaced" + colours + ".gif");
    }
    commands.push_back("-size 5x3 plasma: -colors 8 -interlace GIF interlaced-small.gif");
    commands.push_back("-size 1x1 xc:orange tiny.gif");
    commands.push_back("-size 40x24 xc:none -fill red -draw 'circle 20,12 20,3' -fill blue "
                       "-draw 'rectangle 2,2 9,9' transparent.gif");
    commands.push_back("-seed 3 -size 300x200 plasma: -colors 256 large.gif");
    commands.push_back(
        "-delay 10 -seed 4 -size 30x20 plasma: -colors 16 -seed 5 -size 30x20 plasma: -colors 64 "
        "-seed 6 -size 30x20 gradient:yellow-green -colors 8 frames.gif");
    commands.push_back("-seed 7 -size 20x10 plasma: -colors 32 -repage 40x30+5+7 offset.gif");
    for (const std::string& command : commands)
        ASSERT_EQ(std::system(("cd " + Quote(dir) + " && convert " + command + " 2>/dev/null").c_str()), 0)
            << command;

    // Ours: a local table on the first image, code sizes above the palette,
    // no clear code at the start, an image cut off by the screen.
    GifSpec local = OneImage(9, 7, 4, 20);
    local.images[0].localPalette = Palette(16, 21);
    local.images[0].indexes = RandomIndexes(9 * 7, 16, 22);
    GifSpec noClear = OneImage(33, 9, 8, 50);
    noClear.images[0].clearFirst = false;
    noClear.images[0].interlaced = true;
    GifSpec wide = OneImage(16, 8, 4, 60);
    wide.images[0].minCodeSize = 8;
    GifSpec cut = OneImage(10, 8, 4, 70);
    cut.images[0] = MakeGifImage(8, 6, 4, 71);
    cut.images[0].left = 6;
    cut.images[0].top = 5;
    cut.images[0].transparentIndex = 3;
    for (const auto& [name, spec] :
         std::vector<std::pair<std::string, GifSpec>>{{"ours-local.gif", local},
                                                      {"ours-noclear.gif", noClear},
                                                      {"ours-wide.gif", wide},
                                                      {"ours-cut.gif", cut}})
        folder.Write(name, EncodeGif(spec));

    int compared = 0;
    // The directory also gains .rgba files during this loop; the extension check skips them.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        if (entry.path().extension() != ".gif")
            continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        bool ok = false;
        GifDecoder::Output ours = Decode(TempFolder::ReadAll(entry.path()), false, ok);
        ASSERT_TRUE(ok);

        const std::filesystem::path raw = dir / (name + ".rgba");
        // [0] selects the first frame. Flattening onto a transparent background places an offset
        // frame on its page, as our decoder's screen does, and writes 8-bit RGBA bytes.
        ASSERT_EQ(std::system(("convert " + Quote(entry.path().string() + "[0]") +
                               " -background none -flatten -depth 8 " + Quote("rgba:" + raw.string()))
                                  .c_str()),
                  0);
        const std::string theirs = TempFolder::ReadAll(raw);
        // The byte count only matches when both decoders agree on the screen size.
        ASSERT_EQ(theirs.size(), static_cast<std::size_t>(ours.width) * ours.height * 4);
        int mismatches = 0;
        // Stops after five mismatches per file to keep the failure output short.
        for (int i = 0; i < ours.width * ours.height && mismatches < 5; ++i)
        {
            const auto* rgba = reinterpret_cast<const unsigned char*>(theirs.data()) + 4 * i;
            // Our pixel keeps alpha in the top byte, then red, green and blue, while ImageMagick's
            // bytes are R, G, B, A.
            const std::uint32_t pixel = ours.pixels[i];
            // Transparent pixels agree on alpha only; their colour is not shown.
            const bool same = (pixel >> 24) == rgba[3] &&
                              (rgba[3] == 0 || ((pixel >> 16 & 0xFF) == rgba[0] &&
                                                (pixel >> 8 & 0xFF) == rgba[1] && (pixel & 0xFF) == rgba[2]));
            if (!same)
            {
                ++mismatches;
                ADD_FAILURE() << "pixel " << i % ours.width << "," << i / ours.width << ": ours " << std::hex
                              << pixel << ", ImageMagick " << int(rgba[0]) << " " << int(rgba[1]) << " "
                              << int(rgba[2]) << " " << int(rgba[3]);
            }
        }
        ++compared;
    }
    // One file per convert command plus the four written here. frames.gif counts once, since only
    // its first frame is compared.
    EXPECT_EQ(compared, static_cast<int>(commands.size()) + 4);
}
} // namespace
