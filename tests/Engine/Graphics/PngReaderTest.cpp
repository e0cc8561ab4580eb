// The PNG reader over the PngSuite images (every colour type and bit depth,
// interlaced and not) against libpng's own plain read of the same files, and
// over libpng's malformed test files, which must be refused or read without
// any access out of bounds (the sanitizers watch).
#include "Graphics/PngReader.h"

#include "Base/Log.h"
#include "Engine/Graphics/ImageFileWriters.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace Brantle;
using namespace Brantle::Graphics;

namespace
{
const std::filesystem::path TestData = std::filesystem::path(QUILLBECK_TESTDATA_DIR) / "png";

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The PNG files below a folder of tests/data. Fewer than expected (the folder
// missing, empty or cut short) fails the test by the folder's name, so a table
// of files never passes with no rows.
std::vector<std::filesystem::path> PngFiles(const std::filesystem::path& folder, std::size_t expected)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->path().extension() == ".png")
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    if (files.size() < expected)
        ADD_FAILURE() << "expected at least " << expected << " PNG files in " << folder << ", found "
                      << files.size() << (error ? " (" + error.message() + ")" : std::string());
    return files;
}

struct DecodedPng
{
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    bool ok = false;
};

DecodedPng ReadOurs(const std::string& bytes)
{
    Brantle::Testing::MemoryStream stream(bytes);
    DecodedPng out;
    std::unique_ptr<std::uint32_t[]> pixels = PngReader::Read(stream, out.width, out.height);
    out.ok = pixels != nullptr;
    if (pixels)
        out.pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(out.width) * out.height);
    return out;
}

// libpng's plain read: expanded to 8-bit RGB or RGBA samples, 16 bits cut to
// 8, grey as RGB; three-sample pixels get alpha 255.
DecodedPng ReadReference(std::FILE* file)
{
    DecodedPng out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return DecodedPng();
    }
    png_init_io(png, file);
    png_read_png(png, info,
                 PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_PACKING | PNG_TRANSFORM_EXPAND |
                     PNG_TRANSFORM_GRAY_TO_RGB,
                 nullptr);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    const int channels = png_get_channels(png, info);
    png_bytepp rows = png_get_rows(png, info);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
        {
            const png_byte* p = rows[y] + x * channels;
            const std::uint32_t alpha = channels == 4 ? p[3] : 255;
            out.pixels.push_back(alpha << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    out.ok = channels == 3 || channels == 4;
    png_destroy_read_struct(&png, &info, nullptr);
    return out;
}

// Closed here rather than beside the setjmp, where the compiler cannot follow it.
DecodedPng ReadReference(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return DecodedPng();
    const DecodedPng out = ReadReference(file);
    std::fclose(file);
    return out;
}

TEST(PngReaderTest, PngSuiteMatchesLibpngsPlainRead)
{
    const std::vector<std::filesystem::path> files = PngFiles(TestData / "pngsuite", 60);
    for (const std::filesystem::path& file : files)
    {
        SCOPED_TRACE(file.filename().string());
        const DecodedPng reference = ReadReference(file);
        ASSERT_TRUE(reference.ok);
        const DecodedPng ours = ReadOurs(ReadFile(file));
        ASSERT_TRUE(ours.ok);
        EXPECT_EQ(ours.width, reference.width);
        EXPECT_EQ(ours.height, reference.height);
        EXPECT_TRUE(ours.pixels == reference.pixels);
    }
}

// Independent of libpng's transforms: an interlaced file shows the same
// picture as its plain twin, and a few known pixels have their known values.
TEST(PngReaderTest, InterlacedFilesEqualTheirPlainTwins)
{
    int pairs = 0;
    for (const std::filesystem::path& file : PngFiles(TestData / "pngsuite", 60))
    {
        const std::string name = file.filename().string();
        if (name[0] != 'i')
            continue;
        const std::filesystem::path twin = TestData / "pngsuite" / name.substr(1);
        if (!std::filesystem::exists(twin))
            continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(ReadOurs(ReadFile(file)).pixels == ReadOurs(ReadFile(twin)).pixels);
        ++pairs;
    }
    EXPECT_GE(pairs, 15);

    struct Known
    {
        const char* file;
        int x, y;
        std::uint32_t argb;
    };
    // Top-left pixels as ImageMagick reports them: grey 1 and 16 bits, RGBA,
    // grey with alpha, grey with a transparency chunk, 2-bit palette, 16-bit RGB.
    for (const Known& known :
         {Known{"basn0g01.png", 0, 0, 0xFFFFFFFFu}, Known{"basn0g16.png", 0, 0, 0xFF000000u},
          Known{"basn6a08.png", 0, 0, 0x00FF0008u}, Known{"basn4a08.png", 0, 0, 0x00FFFFFFu},
          Known{"ftbbn0g04.png", 0, 0, 0x00FFFFFFu}, Known{"basn3p02.png", 0, 0, 0xFF0000FFu},
          Known{"basn2c16.png", 0, 0, 0xFFFFFF00u}})
    {
        const DecodedPng image = ReadOurs(ReadFile(TestData / "pngsuite" / known.file));
        ASSERT_TRUE(image.ok) << TestData / "pngsuite" / known.file;
        EXPECT_EQ(image.pixels[static_cast<std::size_t>(known.y) * image.width + known.x], known.argb)
            << known.file << std::hex << " got " << image.pixels[0];
    }
}

TEST(PngReaderTest, MalformedFilesAreRefusedOrReadWithinBounds)
{
    int files = 0;
    for (const auto& [folder, expected] : {std::pair{"crashers", 23}, std::pair{"badpal", 9}})
        for (const std::filesystem::path& file : PngFiles(TestData / folder, expected))
        {
            SCOPED_TRACE(file.filename().string());
            const DecodedPng ours = ReadOurs(ReadFile(file));
            if (ours.ok)
            {
                EXPECT_GT(ours.width, 0);
                EXPECT_GT(ours.height, 0);
            }
            else
            {
                EXPECT_EQ(ours.width, 0);
                EXPECT_EQ(ours.height, 0);
            }
            ++files;
        }
    EXPECT_GE(files, 30);
    // Damaged image data is an error, never a picture.
    for (const char* damaged : {"badcrc.png", "badadler.png"})
    {
        const std::filesystem::path path = TestData / "crashers" / damaged;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " is missing";
        EXPECT_FALSE(ReadOurs(ReadFile(path)).ok) << damaged;
    }
}

std::string Chunk(const char* type, const std::string& data)
{
    std::string chunk;
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += static_cast<char>(length >> shift & 0xFF);
    const std::string body = std::string(type, 4) + data;
    chunk += body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += static_cast<char>(crc >> shift & 0xFF);
    return chunk;
}

// A valid signature and header declaring the size, then a little image data.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height)
{
    std::string header;
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>(value >> shift & 0xFF);
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
           Chunk("IDAT", std::string(16, '\0')) + Chunk("IEND", "");
}

// Refused from the header, before the pixels are allocated (100000 x 100000
// would be 40 GB: the address sanitizer would abort the test).
TEST(PngReaderTest, RefusesPicturesBeyondTheSizeLimits)
{
    for (const auto& [width, height] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {100000, 100000}, {16385, 1}, {1, 16385}, {16384, 16384}, {8193, 8192}})
    {
        Log::Capture log;
        const DecodedPng ours = ReadOurs(PngDeclaring(width, height));
        EXPECT_FALSE(ours.ok) << width << "x" << height;
        EXPECT_TRUE(log.Contains("PngReader: ")) << log.Text();
    }
    // Within the limits the same construction is read (as an empty picture's
    // damaged data it fails only later, in the image data).
    const std::string fits = Graphics::Testing::EncodePng(
        2, 2, {0xFF102030u, 0x80405060u, 0x00000000u, 0xFFFFFFFFu}, Graphics::Testing::PngKind::Rgba8);
    const DecodedPng small = ReadOurs(fits);
    ASSERT_TRUE(small.ok);
    EXPECT_EQ(small.pixels, (std::vector<std::uint32_t>{0xFF102030u, 0x80405060u, 0x00000000u, 0xFFFFFFFFu}));
}

TEST(PngReaderTest, RefusesOtherDataAndTruncatedFiles)
{
    const std::string valid = Graphics::Testing::EncodePng(3, 2, std::vector<std::uint32_t>(6, 0xFF336699u),
                                                           Graphics::Testing::PngKind::Rgb8);
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), valid.substr(0, 3),
                                     valid.substr(0, 40), valid.substr(0, valid.size() - 20)})
    {
        const DecodedPng ours = ReadOurs(bytes);
        EXPECT_FALSE(ours.ok) << bytes.size();
        EXPECT_EQ(ours.width, 0);
    }
    EXPECT_TRUE(ReadOurs(valid).ok);
}
// The check without decoding passes every sound file with the decoder's size,
// and refuses each kind of damage the decoder refuses.
TEST(PngReaderTest, CheckPassesSoundFilesAndFindsDamage)
{
    for (const std::filesystem::path& file : PngFiles(TestData / "pngsuite", 60))
    {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = ReadFile(file);
        Brantle::Testing::MemoryStream stream(bytes);
        int width = 0;
        int height = 0;
        ASSERT_TRUE(PngReader::Check(stream, width, height));
        const DecodedPng decoded = ReadOurs(bytes);
        EXPECT_EQ(width, decoded.width);
        EXPECT_EQ(height, decoded.height);
    }

    const std::string valid = Graphics::Testing::EncodePng(3, 2, std::vector<std::uint32_t>(6, 0xFF336699u),
                                                           Graphics::Testing::PngKind::Rgb8);
    const std::size_t data = valid.find("IDAT");
    const std::size_t end = valid.find("IEND");
    auto changed = [&](std::size_t at)
    {
        std::string bytes = valid;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* log;
    };
    const Case cases[] = {
        {"empty", "", "not a PNG file"},
        {"a GIF", "GIF89a", "not a PNG file"},
        {"cut in the header", valid.substr(0, 20), "the file ends early"},
        {"cut in the image data", valid.substr(0, data + 8), "the file ends early"},
        {"no end chunk", valid.substr(0, end - 4), "the file ends early"},
        {"cut in the end chunk", valid.substr(0, valid.size() - 2), "the file ends early"},
        {"a byte of the image data", changed(data + 6), "checksum does not match"},
        {"a byte of the header", changed(16 + 3), "checksum does not match"},
        {"a chunk length", changed(data - 2), ""},
        {"no image data", valid.substr(0, data - 4) + valid.substr(end - 4), "no image data"},
        {"too large", PngDeclaring(16385, 1), "too large"},
        {"no header", std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IEND", ""), "header chunk is missing"},
        {"a chunk name", std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IH@R", std::string(13, '\1')),
         "invalid name"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReadOurs(c.bytes).ok);
        Log::Capture log;
        Brantle::Testing::MemoryStream stream(c.bytes);
        int width = -1;
        int height = -1;
        EXPECT_FALSE(PngReader::Check(stream, width, height));
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
        EXPECT_TRUE(log.Contains("PngReader: ") && log.Contains(c.log)) << log.Text();
    }
    Brantle::Testing::MemoryStream stream(valid);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(PngReader::Check(stream, width, height));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);

    // The crashers: never a read out of bounds (the sanitizers watch), and
    // the one with a damaged checksum refused.
    for (const std::filesystem::path& file : PngFiles(TestData / "crashers", 23))
    {
        Brantle::Testing::MemoryStream crasher(ReadFile(file));
        PngReader::Check(crasher, width, height);
    }
    Brantle::Testing::MemoryStream badCrc(ReadFile(TestData / "crashers" / "badcrc.png"));
    EXPECT_FALSE(PngReader::Check(badCrc, width, height));
}
} // namespace
