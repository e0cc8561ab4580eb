// The JPEG reader over files our test encoder writes: colour, grey and CMYK,
// both data sources, truncated and damaged files, and declared sizes beyond
// the limits.
#include "Graphics/JpegFile.h"

#include "Base/Log.h"
#include "Engine/Graphics/ImageFileWriters.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Brantle;
using namespace Brantle::Graphics;
using Brantle::Testing::MemoryStream;

namespace
{
// Width and height start at -1 so a test can see that Read set them. Failed reads are expected to
// set 0.
struct Decoded
{
    std::vector<std::uint32_t> pixels;
    int width = -1;
    int height = -1;
    bool ok = false;
};

// optimized picks which MemoryStream data source JpegFile reads through. Pixels are copied out
// only when Read returns an array.
Decoded Read(const std::string& bytes, bool optimized)
{
    MemoryStream::Options options;
    options.optimized = optimized;
    MemoryStream stream(bytes, options);
    Decoded out;
    std::unique_ptr<std::uint32_t[]> pixels = JpegFile::Read(stream, out.width, out.height);
    out.ok = pixels != nullptr;
    if (pixels)
        out.pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(out.width) * out.height);
    return out;
}

// Red ramps from 0 to 255 across, green ramps from 0 to 255 down, and blue stays 0x60. Both sizes
// must be at least 2, since the ramps divide by size - 1.
std::vector<std::uint32_t> Gradient(int width, int height)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(0xFF000000u | std::uint32_t(x * 255 / (width - 1)) << 16 |
                             std::uint32_t(y * 255 / (height - 1)) << 8 | 0x60u);
    return pixels;
}

// Busy pixels, so that the compressed data is spread over the whole file.
std::vector<std::uint32_t> Noise(int width, int height)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(0xFF000000u | ((x * 7919u + y * 104729u) * 2654435761u >> 8 & 0xFFFFFFu));
    return pixels;
}

int Channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>(pixel >> shift & 0xFF);
}

// Largest difference of a colour channel; alpha must be 255 everywhere.
int MaxError(const std::vector<std::uint32_t>& actual, const std::vector<std::uint32_t>& expected)
{
    int worst = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        // Every decoded pixel must be opaque, whatever the colour error.
        EXPECT_EQ(actual[i] >> 24, 255u) << i;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(Channel(actual[i], shift) - Channel(expected[i], shift)));
    }
    return worst;
}

TEST(JpegFileTest, ColourGreyAndCmykFilesFromBothSources)
{
    const int width = 40;
    const int height = 24;
    const std::vector<std::uint32_t> colour = Gradient(width, height);
    std::vector<std::uint32_t> grey;
    for (std::uint32_t p : colour)
        grey.push_back(0xFF000000u | (p & 0xFF) * 0x010101u);
    // Stored inverted, as Adobe's programs write CMYK (our encoder adds the
    // Adobe marker): no ink is 255. Black at half gives half the colour.
    std::vector<std::uint8_t> cmyk;
    std::vector<std::uint32_t> cmykExpected;
    for (std::size_t i = 0; i < colour.size(); ++i)
    {
        // Black is 255 for rows 0 to 11 and 128 below, so the expected channel is c * k / 255. For
        // example, red 255 at k 128 gives 128.
        const unsigned k = (i / width) < 12 ? 255 : 128;
        cmyk.insert(cmyk.end(),
                    {static_cast<std::uint8_t>(Channel(colour[i], 16)),
                     static_cast<std::uint8_t>(Channel(colour[i], 8)),
                     static_cast<std::uint8_t>(Channel(colour[i], 0)), static_cast<std::uint8_t>(k)});
        cmykExpected.push_back(0xFF000000u | (Channel(colour[i], 16) * k / 255) << 16 |
                               (Channel(colour[i], 8) * k / 255) << 8 | (Channel(colour[i], 0) * k / 255));
    }

    const struct
    {
        const char* name;
        std::string bytes;
        // Binds to the vectors above, which live until the test ends.
        const std::vector<std::uint32_t>& expected;
    } files[] = {
        {"colour", Graphics::Testing::EncodeJpeg(width, height, colour, false), colour},
        {"grey", Graphics::Testing::EncodeJpeg(width, height, grey, true), grey},
        {"cmyk", Graphics::Testing::EncodeCmykJpeg(width, height, cmyk), cmykExpected},
    };
    for (const auto& file : files)
        for (bool optimized : {false, true})
        {
            SCOPED_TRACE(std::string(file.name) + (optimized ? " from memory" : " from the stream"));
            const Decoded image = Read(file.bytes, optimized);
            ASSERT_TRUE(image.ok);
            EXPECT_EQ(image.width, width);
            EXPECT_EQ(image.height, height);
            // Allows up to 12 per channel of lossy JPEG error.
            EXPECT_LE(MaxError(image.pixels, file.expected), 12);
            // Only the grey file must decode with equal red, green and blue.
            if (file.expected == grey)
            {
                for (std::uint32_t p : image.pixels)
                    ASSERT_TRUE(Channel(p, 0) == Channel(p, 8) && Channel(p, 8) == Channel(p, 16));
            }
        }
}

TEST(JpegFileTest, TruncatedFileEndsWithAFakeMarkerInBothSources)
{
    const std::string whole = Graphics::Testing::EncodeJpeg(64, 64, Noise(64, 64), false);
    const Decoded full = Read(whole, false);
    for (bool optimized : {false, true})
    {
        Log::Capture log;
        // Half of a 64 x 64 noise file still decodes at full size. The reader logs a premature end
        // and fills in what is missing.
        const Decoded cut = Read(whole.substr(0, whole.size() / 2), optimized);
        ASSERT_TRUE(cut.ok) << optimized;
        EXPECT_EQ(cut.width, 64);
        EXPECT_TRUE(log.Contains("JpegFile: Premature end of JPEG file")) << log.Text();
        // The top rows are whole; the missing end leaves the last rows flat.
        EXPECT_TRUE(std::equal(full.pixels.begin(), full.pixels.begin() + 64 * 8, cut.pixels.begin()));
        EXPECT_NE(full.pixels.back(), cut.pixels.back());
    }
}

TEST(JpegFileTest, DamagedFilesGiveNothingAndAFatalErrorMessage)
{
    const std::string valid = Graphics::Testing::EncodeJpeg(8, 8, Gradient(8, 8), false);
    // Inputs: empty, a foreign 18-byte header, only the first two bytes of a valid file, and a
    // file-sized run of 0xFF bytes.
    for (const std::string& bytes : {std::string(), std::string("\x89PNG\r\n\x1a\n plus more", 18),
                                     valid.substr(0, 2), std::string(valid.size(), '\xFF')})
        for (bool optimized : {false, true})
        {
            Log::Capture log; // headless: the message box text goes to the log
            const Decoded image = Read(bytes, optimized);
            EXPECT_FALSE(image.ok) << bytes.size() << " " << optimized;
            EXPECT_EQ(image.width, 0);
            EXPECT_EQ(image.height, 0);
            EXPECT_TRUE(log.Contains("JPEG Fatal Error")) << log.Text();
        }
}

// The start-of-frame header patched to declare another size.
std::string WithDeclaredSize(std::string bytes, unsigned width, unsigned height)
{
    // Finds the first 0xFF 0xC0 marker. In that header, bytes 5 and 6 after the marker are the
    // big-endian height and bytes 7 and 8 the width.
    const std::size_t frame = bytes.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

TEST(JpegFileTest, RefusesDeclaredSizesBeyondTheLimits)
{
    const std::string valid = Graphics::Testing::EncodeJpeg(16, 16, Gradient(16, 16), false);
    // 16385 x 16 shows that width alone can be refused, while 16384 x 16384 and 9000 x 8000 (72
    // million pixels) test the whole size.
    for (const auto& [width, height] : std::vector<std::pair<unsigned, unsigned>>{
             {65000, 65000}, {16385, 16}, {16384, 16384}, {9000, 8000}})
    {
        Log::Capture log;
        const Decoded image = Read(WithDeclaredSize(valid, width, height), false);
        EXPECT_FALSE(image.ok) << width << "x" << height;
        EXPECT_TRUE(log.Contains("JpegFile: refused")) << log.Text();
    }
    // Within the limits the patched file decodes (its data covers only the
    // top-left corner; the rest is filled in).
    const Decoded bigger = Read(WithDeclaredSize(valid, 64, 32), false);
    ASSERT_TRUE(bigger.ok);
    EXPECT_EQ(bigger.width, 64);
    EXPECT_EQ(bigger.height, 32);
}
} // namespace
