/*
 * Checks SwfMovie::Load, which turns a movie's bytes into a table of characters (shapes, bitmaps,
 * sprites, sounds, edit texts) and a timeline of per-frame controls, against movies built with the
 * test writer. Load either returns the movie or throws SwfError, whose message names the tag and
 * where reading stopped along with the reason; Refusal turns that into a string. Unsupported tags
 * and actions are logged once per kind and skipped, which the tests read through a log capture.
 * Further cases cover JPEG and palette bitmaps and the nesting and depth limits.
 */
#include "Foundation/SwfMovie.h"

#include "Foundation/SwfError.h"
#include "Game/SwfTestWriter.h"

#include "Base/Log.h"
#include "Engine/Graphics/ImageFileWriters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Quillbeck;
using namespace GameTest;

namespace
{
std::unique_ptr<SwfMovie> Load(const std::string& file)
{
    // The name is the one the log lines quote.
    return SwfMovie::Load(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), "Test.swf");
}

// The reason a damaged movie is refused, or "" when it loads.
std::string Refusal(const std::string& file)
{
    try
    {
        // The movie is dropped at once; only whether Load throws matters.
        Load(file);
        return "";
    }
    catch (const SwfError& error)
    {
        return error.what();
    }
}

// Sprites each placing the one before: depth sprites deep.
std::string NestedSprites(int depth)
{
    // Shape 1 is the innermost content and sprite id places id - 1, so NestedSprites(2) gives
    // sprite 3 holding sprite 2 holding shape 1, with the main timeline placing the outermost,
    // depth + 1.
    std::string tags = RectShape(1, 0, 0, 200, 200, SolidFill(0xFF00FF00));
    for (int id = 2; id < 2 + depth; ++id)
        tags += Sprite(id, 1, Place(id - 1, 1) + ShowFrame());
    return tags + Place(depth + 1, 1) + ShowFrame();
}
} // namespace

TEST(SwfMovieTest, ReadsEveryTagKindOfTheSubset)
{
    // One tag of each supported kind: a rectangle with a 40-twip outline, a 2 x 1 lossless bitmap,
    // a shape filled with it, a linear gradient, a two-frame sprite, a four-sample sound and an
    // edit text bound to _root, then two main frames.
    const std::string tags =
        RectShape(1, 0, 0, 400, 400, SolidFill(0xFFFF0000), 40) +
        LosslessBitmap(2, 2, 1, {0xFFFF0000, 0x80000080}) +
        RectShape(3, 0, 0, 40, 20, BitmapFill(2, MatrixRecord(20))) +
        RectShape(4, 0, 0, 400, 400, LinearFill(MatrixRecord(0.1), 0xFF000000, 0xFFFFFFFF)) +
        Sprite(5, 2, Place(1, 1) + ShowFrame() + RemoveAt(1) + StopAction() + ShowFrame()) +
        PcmSound(6, {0, 1000, -1000, 0}) + EditText(7, 0, 0, 2000, 400, 240, 0xFF102030, "_root") +
        Place(5, 1) + Place(7, 2) + StartSound(6) + ShowFrame() +
        Move(1, MatrixRecord(2.0), AlphaTransform(128)) + GotoAction(0) + ShowFrame();
    Brantle::Log::Capture log;
    auto movie = Load(Movie(tags, 24, 0x123456));
    EXPECT_EQ(movie->GetBackgroundColor(), 0x123456u);
    EXPECT_DOUBLE_EQ(movie->GetFrameRate(), 24.0);
    EXPECT_EQ(movie->GetFrameXMax(), 16000);
    ASSERT_EQ(movie->GetTimeline().frames.size(), 2u);

    const struct
    {
        int id;
        SwfMovie::CharacterKind kind;
    } characters[] = {{1, SwfMovie::CharacterKind::Shape},   {2, SwfMovie::CharacterKind::Bitmap},
                      {3, SwfMovie::CharacterKind::Shape},   {4, SwfMovie::CharacterKind::Shape},
                      {5, SwfMovie::CharacterKind::Sprite},  {6, SwfMovie::CharacterKind::Sound},
                      {7, SwfMovie::CharacterKind::EditText}};
    for (const auto& c : characters)
    {
        const SwfMovie::Character* character = movie->FindCharacter(static_cast<std::uint16_t>(c.id));
        ASSERT_NE(character, nullptr) << c.id;
        EXPECT_EQ(character->kind, c.kind) << c.id;
    }
    EXPECT_EQ(movie->FindCharacter(8), nullptr);

    // The per-kind getters index in definition order, not by id: shape 0 is character 1, shape 1
    // is character 3 and shape 2 is character 4.
    const SwfShape& outlined = movie->GetShape(0);
    ASSERT_EQ(outlined.GetLayers().size(), 2u); // the fill, then the outline
    EXPECT_FALSE(outlined.GetLayers()[0].isLine);
    ASSERT_EQ(outlined.GetLayers()[0].contours.size(), 1u);
    EXPECT_EQ(outlined.GetLayers()[0].contours[0].segments.size(), 4u);
    EXPECT_TRUE(outlined.GetLayers()[1].isLine);
    EXPECT_EQ(outlined.GetLines()[0].width, 40);
    EXPECT_EQ(outlined.GetFills()[0].color, 0xFFFF0000u);
    EXPECT_EQ(movie->GetShape(1).GetFills()[0].type, SwfShape::FillType::Bitmap);
    EXPECT_EQ(movie->GetShape(2).GetFills()[0].stops.size(), 2u);

    const SwfMovie::Bitmap& bitmap = movie->GetBitmap(0);
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t>{0xFFFF0000, 0x80000080}));
    EXPECT_EQ(movie->GetSprite(0).timeline.frames.size(), 2u);
    EXPECT_EQ(movie->GetEditText(0).variable, "_root");
    EXPECT_EQ(movie->GetEditText(0).color, 0xFF102030u);
    // The sound becomes a WAV file the mixer reads: 44 header bytes and the samples.
    EXPECT_EQ(movie->GetSound(0).file.size(), 44u + 8u);
    // The 8 data bytes are the four samples at two bytes each; the file opens with RIFF.
    EXPECT_EQ(std::string(movie->GetSound(0).file.begin(), movie->GetSound(0).file.begin() + 4), "RIFF");

    // Frame 0 keeps the controls in tag order: place 5, place 7, then the sound start.
    const auto& first = movie->GetTimeline().frames[0];
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2].kind, SwfMovie::Control::Kind::StartSound);
    // Frame 1 holds the move, then the Goto; alpha 128 becomes a multiplier of 128 / 256 = 0.5.
    const auto& second = movie->GetTimeline().frames[1];
    ASSERT_EQ(second.size(), 2u);
    EXPECT_TRUE(second[0].move);
    EXPECT_DOUBLE_EQ(second[0].matrix.a, 2.0);
    EXPECT_DOUBLE_EQ(second[0].colorTransform.mult[3], 0.5);
    ASSERT_EQ(second[1].actions.size(), 1u);
    EXPECT_EQ(second[1].actions[0].action, SwfMovie::Action::GotoFrame);
    // No tag of the subset may write a warning.
    EXPECT_EQ(log.Text(), "");
}

TEST(SwfMovieTest, CompressedMovieAndHeaderFrameCount)
{
    // The header declares 30 frames but the body holds one ShowFrame.
    const std::string body = SwfBody(12 * 256, 30, BackgroundTag(0x010203) + ShowFrame());
    auto movie = Load(SwfFile(body, true));
    EXPECT_EQ(movie->GetBackgroundColor(), 0x010203u);
    EXPECT_EQ(movie->GetTimeline().frames.size(), 30u) << "the header's count wins when larger";
}

TEST(SwfMovieTest, OtherTagsAreSkippedWithOneLinePerKind)
{
    Brantle::Log::Capture log;
    // Two FrameLabel tags give one log line; the action tag after the only ShowFrame forms a
    // second frame, its unsupported action 0x04 coming before the Stop.
    auto movie = Load(Movie(SwfTag(43, "label") + SwfTag(43, "again") + SwfTag(70, "xyz") + ShowFrame() +
                            SwfTag(12, std::string("\x04\x07\x00", 3))));
    EXPECT_EQ(log.Text(), "FlashPlayer: \"Test.swf\": tag FrameLabel (43) is not supported; skipped\n"
                          "FlashPlayer: \"Test.swf\": tag PlaceObject3 (70) is not supported; skipped\n"
                          "FlashPlayer: \"Test.swf\": action 0x04 is not supported; skipped\n");
    // The Stop after the skipped action is kept.
    ASSERT_EQ(movie->GetTimeline().frames.size(), 2u);
    EXPECT_EQ(movie->GetTimeline().frames[1][0].actions[0].action, SwfMovie::Action::Stop);
}

TEST(SwfMovieTest, DamagedOrOverLimitMoviesAreRefusedNamingTheTag)
{
    // shape serves the twice-defined and sound cases; cutShape loses its last 3 bytes so its
    // records end early.
    const std::string shape = RectShape(1, 0, 0, 100, 100, SolidFill(0xFF000000));
    std::string cutShape = RectShapeBody(1, 0, 0, 100, 100, SolidFill(0xFF000000));
    cutShape.resize(cutShape.size() - 3);
    const struct
    {
        const char* name;
        std::string file;
        std::string reason;
    } cases[] = {
        {"not a movie", "GIF89a--", "not a plain or zlib-compressed movie"},
        {"header cut", std::string("FWS\x06\x10\x00\x00\x00\x78", 9), "the header is cut short"},
        {"tag longer than the file", Movie(std::string("\xBF\x00\xFF\xFF\x00\x00", 6)),
         "DefineShape (2) at byte"},
        {"shape cut short", Movie(SwfTag(32, cutShape)), "DefineShape3 (32) at byte"},
        {"undefined character", Movie(Place(9, 1) + ShowFrame()), "PlaceObject2 (26) at byte"},
        {"undefined character reason", Movie(Place(9, 1) + ShowFrame()), "character 9 is not defined"},
        {"bitmap is no placeable character", Movie(LosslessBitmap(1, 1, 1, {0xFFFFFFFF}) + Place(1, 1)),
         "character 1 cannot be placed"},
        {"bitmap fill of a missing bitmap", Movie(RectShape(1, 0, 0, 10, 10, BitmapFill(5, MatrixRecord()))),
         "not a bitmap defined before it"},
        {"bitmap beyond the image limits", Movie(SwfTag(36, U16(1) + "\x05" + U16(20000) + U16(10) + "xx")),
         "outside the image limits"},
        {"bitmap data cut short", Movie(SwfTag(36, U16(1) + "\x05" + U16(100) + U16(100) + "x")),
         "DefineBitsLossless2 (36)"},
        {"character defined twice", Movie(shape + shape), "defined twice"},
        {"depth beyond the limit", Movie(shape + Place(1, 20000)), "depth is beyond"},
        {"sprites too deep", Movie(NestedSprites(17)), "nest deeper than 16"},
        {"sound of a shape", Movie(shape + StartSound(1)), "not a sound"},
    };
    // Reasons are matched as substrings, since the full message also names where reading stopped.
    for (const auto& c : cases)
    {
        const std::string reason = Refusal(c.file);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    }
    // Fifteen levels load, so the refusal at 17 comes from the nesting limit and not from how
    // NestedSprites builds them.
    EXPECT_EQ(Refusal(Movie(NestedSprites(15))), "");
}

TEST(SwfMovieTest, JpegAndPaletteBitmapsDecode)
{
    // DefineBitsJPEG2 with the empty image old writers put first.
    const std::vector<std::uint32_t> orange(16 * 8, 0xFFF28C28);
    // Flat orange at quality 95; lossy decoding may shift each channel slightly, hence the
    // tolerance of 6 below.
    const std::string jpeg = Brantle::Graphics::Testing::EncodeJpeg(16, 8, orange, false, 95);
    // DefineBitsLossless of an 8-bit palette: two colours, rows padded to 4 bytes.
    const std::string palette =
        std::string("\x10\x20\x30\xFF\xFF\xFF", 6) + std::string("\x00\x01\x00\x00", 4);
    // size starts as the bound and compress2 shrinks it to the bytes written, which is all the tag
    // copies.
    uLongf size = compressBound(static_cast<uLong>(palette.size()));
    std::vector<Bytef> packed(size);
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(palette.data()),
              static_cast<uLong>(palette.size()), 9);
    // Tag 21 carries id 1, the empty-image bytes, then the JPEG; tag 20 carries id 2, format 3, a
    // 2 x 1 size, one byte, then the zlib data.
    auto movie = Load(Movie(SwfTag(21, U16(1) + std::string("\xFF\xD9\xFF\xD8", 4) + jpeg) +
                            SwfTag(20, U16(2) + "\x03" + U16(2) + U16(1) + std::string(1, '\x01') +
                                           std::string(reinterpret_cast<const char*>(packed.data()), size))));
    const SwfMovie::Bitmap& photo = movie->GetBitmap(0);
    ASSERT_EQ(photo.width, 16);
    ASSERT_EQ(photo.height, 8);
    // Row 3, column 5 of the 16-pixel-wide image, away from any edge.
    const std::uint32_t pixel = photo.pixels[3 * 16 + 5];
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0xF2, 6);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 0x8C, 6);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0x28, 6);
    // The palette's colours come back fully opaque, in index order 0 then 1.
    EXPECT_EQ(movie->GetBitmap(1).pixels, (std::vector<std::uint32_t>{0xFF102030, 0xFFFFFFFF}));
}
