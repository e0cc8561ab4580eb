/*
 * Checks that SwfHeader::Parse reads a movie's header fields, its duration and its background
 * colour from byte buffers made by the test writer helpers, for plain and zlib-compressed files
 * alike. Parse fills a caller's SwfHeader and returns false on damaged input, writing the reason
 * into an optional string. The cases cover duration rounding and capping, where the search for the
 * background colour gives up, each refusal message and, under the address sanitizer, every
 * truncation of a good movie.
 */
#include "Foundation/SwfHeader.h"

#include "Game/GameWindowRig.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using namespace GameTest;

namespace
{
// Views the string's bytes as the unsigned buffer Parse takes; error stays null unless a test
// wants the refusal reason.
bool Parse(const std::string& file, SwfHeader& header, std::string* error = nullptr)
{
    return SwfHeader::Parse(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), header, error);
}
} // namespace

TEST(SwfHeaderTest, PlainAndCompressedMoviesGiveTheirHeader)
{
    // Both forms must give the same fields; 30 frames at 12 fps last 30 / 12 = 2.5 s, hence 2500
    // ms.
    for (bool compressed : {false, true})
    {
        SwfHeader header;
        ASSERT_TRUE(Parse(SimpleMovie(30, 0x336699, compressed), header)) << compressed;
        EXPECT_EQ(header.IsCompressed(), compressed);
        EXPECT_EQ(header.GetVersion(), 6);
        EXPECT_EQ(header.GetFrameXMin(), 0);
        EXPECT_EQ(header.GetFrameXMax(), 16000);
        EXPECT_EQ(header.GetFrameYMax(), 12000);
        EXPECT_EQ(header.GetFrameCount(), 30);
        EXPECT_DOUBLE_EQ(header.GetFrameRate(), 12.0);
        EXPECT_EQ(header.GetDurationMilliseconds(), 2500u);
        EXPECT_TRUE(header.HasBackgroundColor());
        EXPECT_EQ(header.GetBackgroundColor(), 0x336699u);
    }
}

TEST(SwfHeaderTest, DurationIsFramesOverRate)
{
    // The rate is 8.8 fixed point, so the duration is frames * 256 * 1000 / rate ms: 0x0C80 is
    // 12.5 fps and 25 frames take 2000 ms; at 1/256 fps, 65535 frames would take 16,776,960,000
    // ms, above the signed 32-bit maximum, so 2147483647 is expected; at 0xFFFF, 65535 frames take
    // 65535 * 256000 / 65535 = 256000 ms.
    const struct
    {
        std::uint16_t rate; // 8.8 fixed point
        std::uint16_t frames;
        std::uint32_t milliseconds;
    } cases[] = {
        {12 * 256, 24, 2000},    // 12 fps
        {0x0C80, 25, 2000},      // 12.5 fps
        {1, 1, 256000},          // 1/256 fps
        {30 * 256, 0, 0},        // no frames: over at once
        {1, 65535, 2147483647},  // 194 days, capped
        {0xFFFF, 65535, 256000}, // the fastest rate
    };
    for (const auto& c : cases)
    {
        SwfHeader header;
        // Each body is written uncompressed with no tags, so only the rate and the frame count
        // differ between cases.
        ASSERT_TRUE(Parse(SwfFile(SwfBody(c.rate, c.frames, ""), false), header)) << c.rate;
        EXPECT_EQ(header.GetDurationMilliseconds(), c.milliseconds) << c.rate << " " << c.frames;
    }
}

TEST(SwfHeaderTest, BackgroundColourIsFoundAmongTheFirstTags)
{
    // Both are tags the colour search must step over; the 100-byte payload forces the long length
    // form.
    const std::string other = SwfTag(69, std::string(4, '\0'));    // FileAttributes
    const std::string longTag = SwfTag(77, std::string(100, 'm')); // Metadata, long length form
    const struct
    {
        const char* what;
        std::string tags;
        bool found;
    } cases[] = {
        {"none", "", false},
        {"after short and long tags", other + longTag + BackgroundTag(0xABCDEF), true},
        {"after the End tag", std::string("\0\0", 2) + BackgroundTag(0xABCDEF), false},
        {"beyond the header bytes", SwfTag(77, std::string(600, 'm')) + BackgroundTag(0xABCDEF), false},
        {"cut short", SwfTag(9, "\xAB\xCD"), false},
    };
    for (bool compressed : {false, true})
        for (const auto& c : cases)
        {
            SwfHeader header;
            // Only the case with the colour behind skippable tags finds it: an End tag stops the
            // search, a 600-byte tag pushes the colour past the bytes examined, and a colour tag
            // shorter than a colour is ignored.
            ASSERT_TRUE(Parse(SwfFile(SwfBody(12 * 256, 12, c.tags), compressed), header)) << c.what;
            EXPECT_EQ(header.HasBackgroundColor(), c.found) << c.what;
            // A colour that is not found reads as 0, never as a partial value.
            EXPECT_EQ(header.GetBackgroundColor(), c.found ? 0xABCDEFu : 0u) << c.what;
        }
}

TEST(SwfHeaderTest, DamagedMoviesAreRefused)
{
    // Bytes 4 to 7 hold the file length; 7 declares a file smaller than its own 8-byte lead.
    std::string lengthTooSmall = SimpleMovie(12, 0);
    lengthTooSmall[4] = 7;
    lengthTooSmall[5] = lengthTooSmall[6] = lengthTooSmall[7] = 0;
    std::string lengthCutsHeader = SimpleMovie(12, 0);
    // Only the low length byte becomes 12, so the declared length stops inside the header fields.
    lengthCutsHeader[4] = 12;
    std::string notZlib = SimpleMovie(12, 0, true);
    // Overwrites the first compressed bytes, just after the 8 uncompressed lead bytes, so
    // inflating fails.
    notZlib.replace(8, 4, "junk");
    const struct
    {
        const char* what;
        std::string file;
        const char* reason;
    } cases[] = {
        {"empty", "", "shorter than a movie header"},
        {"other signature", std::string("GIF89a\x01\x00\x01\x00", 10),
         "not a plain or zlib-compressed movie"},
        {"LZMA", std::string("ZWS\x0d\x20\x00\x00\x00", 8), "not a plain or zlib-compressed movie"},
        {"length below the header", lengthTooSmall, "the file length is smaller than the header"},
        {"length cuts the header", lengthCutsHeader, "the header is cut short"},
        {"no body", std::string("FWS\x06\x08\x00\x00\x00", 8), "the header is cut short"},
        {"not zlib", notZlib, "the compressed movie does not inflate"},
        {"frame rate 0", SwfFile(SwfBody(0, 12, ""), false), "the frame rate is 0"},
    };
    for (const auto& c : cases)
    {
        SwfHeader header;
        std::string error;
        EXPECT_FALSE(Parse(c.file, header, &error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

// Every cut of a movie is answered without reading past the bytes given (the
// address sanitizer watches); a cut inside the header is refused.
TEST(SwfHeaderTest, EveryCutIsSafe)
{
    for (bool compressed : {false, true})
    {
        const std::string movie = SwfFile(
            SwfBody(12 * 256, 12, SwfTag(77, std::string(70, 'm')) + BackgroundTag(0x102030)), compressed);
        // Every prefix from 0 bytes to the whole file is parsed, including cuts inside the 70-byte
        // metadata tag and the colour tag.
        for (std::size_t size = 0; size <= movie.size(); ++size)
        {
            // A copy of exactly that size, so reading past it is caught.
            std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
            std::copy(movie.begin(), movie.begin() + static_cast<std::ptrdiff_t>(size), bytes.get());
            SwfHeader header;
            const bool parsed = SwfHeader::Parse(bytes.get(), size, header, nullptr);
            if (!compressed)
            {
                // Uncompressed, parsing succeeds exactly from 8 + 13 = 21 bytes on; compressed
                // results are not checked, only that nothing past the copy is read.
                EXPECT_EQ(parsed, size >= 8 + 13) << size;
            }
        }
    }
}
