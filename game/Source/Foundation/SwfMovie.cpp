/*
 * Parses a whole movie file into the SwfMovie tables. Load checks the 8-byte header, inflates a
 * compressed body with zlib and reads the frame rectangle, rate and frame count, then hands the
 * tags to a Parser that lives only for that call. Parser walks the tags in order: timeline tags
 * become Control records gathered per frame, and definition tags become entries in the shape,
 * bitmap, sprite, edit-text and sound tables, each registered by id in m_characters. Sprites
 * recurse through the same tag walk, and budgets for frames, control tags, pixels and shape
 * records are shared across the whole movie.
 */
#include "Foundation/SwfMovie.h"

#include "Foundation/SwfByteStream.h"
#include "Foundation/SwfError.h"
#include "Foundation/SwfReader.h"
#include "Foundation/SwfRecords.h"

#include "Base/Log.h"
#include "Graphics/JpegFile.h"
#include "Platform/ImageLimits.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <set>

namespace Quillbeck
{
namespace
{
// Codes of the tags that ParseTag acts on; a tag header holds the code in its upper 10 bits.
enum Tag
{
    TagEnd = 0,
    TagShowFrame = 1,
    TagDefineShape = 2,
    TagPlaceObject = 4,
    TagRemoveObject = 5,
    TagSetBackgroundColor = 9,
    TagDoAction = 12,
    TagDefineSound = 14,
    TagStartSound = 15,
    TagDefineBitsLossless = 20,
    TagDefineBitsJPEG2 = 21,
    TagDefineShape2 = 22,
    TagPlaceObject2 = 26,
    TagRemoveObject2 = 28,
    TagDefineShape3 = 32,
    TagDefineBitsLossless2 = 36,
    TagDefineEditText = 37,
    TagDefineSprite = 39,
    TagDefineShape4 = 83,
};

// Used only in log lines and error messages, so it names more codes than the parser reads; any
// other code yields "unknown".
const char* TagName(int code)
{
    switch (code)
    {
    case 0:
        return "End";
    case 1:
        return "ShowFrame";
    case 2:
        return "DefineShape";
    case 4:
        return "PlaceObject";
    case 5:
        return "RemoveObject";
    case 6:
        return "DefineBits";
    case 7:
        return "DefineButton";
    case 8:
        return "JPEGTables";
    case 9:
        return "SetBackgroundColor";
    case 10:
        return "DefineFont";
    case 11:
        return "DefineText";
    case 12:
        return "DoAction";
    case 14:
        return "DefineSound";
    case 15:
        return "StartSound";
    case 18:
        return "SoundStreamHead";
    case 19:
        return "SoundStreamBlock";
    case 20:
        return "DefineBitsLossless";
    case 21:
        return "DefineBitsJPEG2";
    case 22:
        return "DefineShape2";
    case 24:
        return "Protect";
    case 26:
        return "PlaceObject2";
    case 28:
        return "RemoveObject2";
    case 32:
        return "DefineShape3";
    case 33:
        return "DefineText2";
    case 34:
        return "DefineButton2";
    case 35:
        return "DefineBitsJPEG3";
    case 36:
        return "DefineBitsLossless2";
    case 37:
        return "DefineEditText";
    case 39:
        return "DefineSprite";
    case 43:
        return "FrameLabel";
    case 45:
        return "SoundStreamHead2";
    case 46:
        return "DefineMorphShape";
    case 48:
        return "DefineFont2";
    case 56:
        return "ExportAssets";
    case 59:
        return "DoInitAction";
    case 69:
        return "FileAttributes";
    case 70:
        return "PlaceObject3";
    case 75:
        return "DefineFont3";
    case 77:
        return "Metadata";
    case 82:
        return "DoABC";
    case 83:
        return "DefineShape4";
    case 86:
        return "DefineSceneAndFrameLabelData";
    default:
        return "unknown";
    }
}

// Inflates a zlib stream into exactly limit bytes at most; what it held
// when it is cut short. Throws when the data is not zlib data or holds more
// than limit bytes (when moreIsError).
std::vector<std::uint8_t> Inflate(const std::uint8_t* in, std::size_t size, std::size_t limit,
                                  bool moreIsError, const char* what)
{
    // Value-initialised so zalloc, zfree and opaque are null, which makes zlib use its default
    // allocator.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw SwfError("zlib could not start");
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(in);
    // avail_in is a uInt, so an input larger than UINT_MAX is clamped and only that prefix is
    // offered to zlib.
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
    int result = Z_OK;
    while (result == Z_OK)
    {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // The check runs per 16 KiB chunk before appending. For example, with limit 100, 90 bytes
        // already kept and 20 produced, it either throws or copies just 10 and returns exactly
        // limit bytes. Reaching limit exactly is not an overflow.
        if (out.size() + produced > limit)
        {
            inflateEnd(&stream);
            if (moreIsError)
                throw SwfError(std::string(what) + " inflates to more than the player allows");
            out.insert(out.end(), chunk, chunk + (limit - out.size()));
            return out;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // A buffer error with no output means zlib made no progress because the input ran out
        // before the stream end, so the bytes inflated so far are returned as a short result.
        if (result == Z_BUF_ERROR && produced == 0)
            break; // cut short: keep what came out
        // A buffer error that still produced output is not final, so the loop goes on with a fresh
        // chunk.
        if (result == Z_BUF_ERROR)
            result = Z_OK;
    }
    inflateEnd(&stream);
    // Z_STREAM_END is a complete stream and Z_BUF_ERROR is a truncated one; every other result
    // (data, memory or stream errors) is rejected.
    if (result != Z_STREAM_END && result != Z_BUF_ERROR)
        throw SwfError(std::string(what) + " is not zlib data");
    return out;
}

// Packs 0xAARRGGBB and clamps each colour channel to at most its alpha. For example, a=128 with
// r=200 stores r as 128; with a=255 no channel changes.
std::uint32_t Premultiply(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    // Stored premultiplied already; keep each channel within its alpha.
    return a << 24 | std::min(r, a) << 16 | std::min(g, a) << 8 | std::min(b, a);
}

// Appends the low bytes of value, least significant first. For example, 44100 with 4 bytes writes
// 44 AC 00 00.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
} // namespace

// Holds the running state of one Load: the movie being filled, the name for log lines, and budgets
// that nested sprite timelines draw from as well.
struct SwfMovie::Parser
{
    SwfMovie& movie;
    const std::string& fileName;
    // Tag codes and action codes already logged, so each unsupported kind is logged once per
    // movie.
    std::set<int> skippedTags;
    std::set<int> skippedActions;
    bool clipDepthLogged = false;
    // Counts controls across the main timeline and every sprite, checked against MaxControlTags.
    std::size_t controlTags = 0;
    // The shape-record allowance, passed to each SwfShape::Read.
    std::size_t shapeRecords = MaxShapeRecords;
    // Pixels left for all bitmaps together; TakePixels subtracts each width times height.
    std::int64_t pixelBudget = Brantle::Graphics::MaxImagePixels;
    // Frames left to add in all timelines together, so many sprites cannot each reach MaxFrames.
    std::size_t frameBudget = MaxTotalFrames;

    // Grows the timeline to count frames, within the movie's frame budget.
    void GrowTo(Timeline& timeline, std::size_t count)
    {
        // Never shrinks; a smaller count leaves the timeline as it is.
        if (count <= timeline.frames.size())
            return;
        const std::size_t added = count - timeline.frames.size();
        // The per-timeline cap and the movie-wide budget are both checked before any frames are
        // added. For example, a sprite with 3 ShowFrames and a header count of 100 grows by 97 and
        // takes 97 from the budget.
        if (count > MaxFrames || added > frameBudget)
            throw SwfError("the movie holds too many frames");
        frameBudget -= added;
        timeline.frames.resize(count);
    }

    void Skip(int code)
    {
        // insert reports true only the first time a code is seen, which limits logging to one line
        // per tag kind.
        if (skippedTags.insert(code).second)
            BRANTLE_LOG("FlashPlayer: \"%s\": tag %s (%d) is not supported; skipped\n", fileName.c_str(),
                        TagName(code), code);
    }

    const Character& Need(std::uint16_t id)
    {
        auto it = movie.m_characters.find(id);
        if (it == movie.m_characters.end())
            throw SwfError("character " + std::to_string(id) + " is not defined");
        return it->second;
    }

    void Define(std::uint16_t id, CharacterKind kind, std::size_t index)
    {
        // emplace leaves the map unchanged on a duplicate id. Callers pass the table's size before
        // push_back, so the index names the element they are about to push, and a throw here
        // leaves every table unpushed.
        if (!movie.m_characters.emplace(id, Character{kind, index}).second)
            throw SwfError("character " + std::to_string(id) + " is defined twice");
    }

    void AddControl(std::vector<Control>& frame, Control control)
    {
        // The count goes up even when the limit is then exceeded; the throw aborts the whole load
        // anyway.
        if (++controlTags > MaxControlTags)
            throw SwfError("the movie holds too many control tags");
        frame.push_back(std::move(control));
    }

    // The tags of a timeline up to End (or the end of the bytes); nesting
    // gets the deepest sprite nesting that the timeline places.
    void ParseTags(SwfReader& reader, Timeline& timeline, bool inSprite, int& nesting)
    {
        // Controls seen since the last ShowFrame; they become the next frame.
        std::vector<Control> pending;
        // A tag header needs at least 2 bytes; fewer trailing bytes end the timeline as if End
        // were read.
        while (reader.GetRemaining() >= 2)
        {
            const std::size_t offset = reader.GetPosition();
            const std::uint16_t head = reader.ReadU16();
            // The code is the upper 10 bits and the length the lower 6. For example, head 0x09FF
            // gives code 39 (DefineSprite) and length 63, which means a 32-bit length follows.
            const int code = head >> 6;
            std::size_t length = head & 0x3F;
            try
            {
                if (length == 0x3F)
                    length = reader.ReadU32();
                if (length > reader.GetRemaining())
                    throw SwfError("the tag is longer than the bytes that remain");
                // ParseTag reads only from body, so a handler that reads less than the tag's
                // length does not shift where the next header is read.
                SwfReader body = reader.Sub(length);
                // The break leaves the while loop. Bytes after End are ignored, and pending is
                // still flushed below.
                if (code == TagEnd)
                    break;
                if (code == TagShowFrame)
                {
                    GrowTo(timeline, timeline.frames.size() + 1);
                    // Replaces the empty frame that GrowTo just appended with the gathered
                    // controls.
                    timeline.frames.back() = std::move(pending);
                    pending.clear();
                    continue;
                }
                ParseTag(code, body, pending, inSprite, nesting);
            }
            catch (const SwfError& error)
            {
                // Prefixes the tag name, code and position, adding the 8 header bytes that come
                // before the body given to the reader. A failure inside a sprite is wrapped twice,
                // as in "DefineSprite (39) at byte X: PlaceObject2 (26) at byte Y: reason".
                throw SwfError(std::string(TagName(code)) + " (" + std::to_string(code) + ") at byte " +
                               std::to_string(offset + 8) + ": " + error.what());
            }
        }
        // Controls after the last ShowFrame still form one final frame rather than being dropped.
        if (!pending.empty())
        {
            GrowTo(timeline, timeline.frames.size() + 1);
            timeline.frames.back() = std::move(pending);
        }
    }

    void ParseTag(int code, SwfReader& body, std::vector<Control>& frame, bool inSprite, int& nesting)
    {
        // Timeline tags are accepted in both the main timeline and sprites; everything else falls
        // through to the definition switch below.
        switch (code)
        {
        case TagPlaceObject:
        case TagPlaceObject2:
            ParsePlace(code, body, frame, nesting);
            return;
        case TagRemoveObject:
        case TagRemoveObject2:
        {
            Control control;
            control.kind = Control::Kind::Remove;
            // RemoveObject carries a character id before the depth; it is read and dropped, since
            // only the depth is used.
            if (code == TagRemoveObject)
                body.ReadU16();
            control.depth = body.ReadU16();
            if (control.depth >= MaxDepth)
                throw SwfError("the depth is beyond the player's limit");
            AddControl(frame, std::move(control));
            return;
        }
        case TagDoAction:
            ParseActions(body, frame);
            return;
        case TagStartSound:
        {
            Control control;
            control.kind = Control::Kind::StartSound;
            control.characterId = body.ReadU16();
            // Need throws if the id is undefined, so the sound must be defined by an earlier tag.
            if (Need(control.characterId).kind != CharacterKind::Sound)
                throw SwfError("character " + std::to_string(control.characterId) + " is not a sound");
            const std::uint8_t flags = body.ReadU8();
            control.stopSound = flags & 0x20;
            control.noMultiple = flags & 0x10;
            // The in and out points are read only to move past them.
            if (flags & 0x01)
                body.ReadU32(); // in point
            if (flags & 0x02)
                body.ReadU32(); // out point
            // A stored loop count of 0 is raised to 1, so a started sound plays at least once.
            if (flags & 0x04)
                control.loops = std::max<int>(1, body.ReadU16());
            AddControl(frame, std::move(control));
            return;
        }
        default:
            break;
        }
        // Inside a sprite only the four timeline tag kinds above are taken; every definition or
        // other tag is logged and skipped.
        if (inSprite)
        {
            Skip(code); // definitions belong to the main timeline
            return;
        }
        switch (code)
        {
        case TagSetBackgroundColor:
            // The mask keeps only the low 24 bits, matching the 0xRRGGBB form that
            // GetBackgroundColor returns.
            movie.m_background = SwfRecords::ReadRgb(body) & 0xFFFFFFu;
            return;
        case TagDefineShape:
        case TagDefineShape2:
        case TagDefineShape3:
        case TagDefineShape4:
        {
            const std::uint16_t id = body.ReadU16();
            const int version = code == TagDefineShape    ? 1
                                : code == TagDefineShape2 ? 2
                                : code == TagDefineShape3 ? 3
                                                          : 4;
            SwfShape shape;
            // The callback lets the shape reader accept a bitmap id only if that id is already
            // defined as a bitmap.
            shape.Read(
                body, version,
                [this](std::uint16_t bitmap)
                {
                    auto it = movie.m_characters.find(bitmap);
                    return it != movie.m_characters.end() && it->second.kind == CharacterKind::Bitmap;
                },
                shapeRecords);
            Define(id, CharacterKind::Shape, movie.m_shapes.size());
            movie.m_shapes.push_back(std::move(shape));
            return;
        }
        case TagDefineBitsLossless:
        case TagDefineBitsLossless2:
            ParseLossless(body, code == TagDefineBitsLossless2);
            return;
        case TagDefineBitsJPEG2:
            ParseJpeg(body);
            return;
        case TagDefineSprite:
        {
            // The frame count is applied after the inner tags are parsed, so the header count can
            // only add empty frames past those that ShowFrame made.
            const std::uint16_t id = body.ReadU16();
            const std::uint16_t frameCount = body.ReadU16();
            Sprite sprite;
            int inner = 0;
            // The sprite's tags come from this tag's body. inner collects the deepest nesting of
            // the sprites it places.
            ParseTags(body, sprite.timeline, true, inner);
            GrowTo(sprite.timeline, frameCount);
            // Adds one for this sprite. For example, placing a sprite of nesting 2 gives 3. A
            // sprite cannot place itself because it is defined only after its tags are parsed.
            sprite.nesting = inner + 1;
            if (sprite.nesting > MaxNesting)
                throw SwfError("sprites nest deeper than " + std::to_string(MaxNesting));
            Define(id, CharacterKind::Sprite, movie.m_sprites.size());
            movie.m_sprites.push_back(std::move(sprite));
            return;
        }
        case TagDefineEditText:
            ParseEditText(body);
            return;
        case TagDefineSound:
            ParseSound(body);
            return;
        default:
            Skip(code);
            return;
        }
    }

    void ParsePlace(int code, SwfReader& body, std::vector<Control>& frame, int& nesting)
    {
        Control control;
        control.kind = Control::Kind::Place;
        // PlaceObject always names a character and a matrix; it carries a colour transform,
        // without alpha, only when bytes remain in the tag.
        if (code == TagPlaceObject)
        {
            control.hasCharacter = true;
            control.characterId = body.ReadU16();
            control.depth = body.ReadU16();
            control.hasMatrix = true;
            control.matrix = SwfRecords::ReadMatrix(body);
            if (body.GetRemaining() > 0)
            {
                control.hasColorTransform = true;
                control.colorTransform = SwfRecords::ReadColorTransform(body, false);
            }
        }
        else
        {
            // PlaceObject2 flag bits: 0x01 move, 0x02 character, 0x04 matrix, 0x08 colour
            // transform with alpha, 0x10 ratio, 0x20 name, 0x40 clip depth.
            const std::uint8_t flags = body.ReadU8();
            control.move = flags & 0x01;
            control.hasCharacter = flags & 0x02;
            control.depth = body.ReadU16();
            if (control.hasCharacter)
                control.characterId = body.ReadU16();
            if (flags & 0x04)
            {
                control.hasMatrix = true;
                control.matrix = SwfRecords::ReadMatrix(body);
            }
            if (flags & 0x08)
            {
                control.hasColorTransform = true;
                control.colorTransform = SwfRecords::ReadColorTransform(body, true);
            }
            if (flags & 0x10)
                body.ReadU16(); // ratio
            if (flags & 0x20)
                body.ReadString(); // name
            // No clip-depth value is read here; the flag only triggers a single log line per
            // movie.
            if ((flags & 0x40) && !clipDepthLogged)
            {
                clipDepthLogged = true;
                BRANTLE_LOG("FlashPlayer: \"%s\": clip depths are ignored\n", fileName.c_str());
            }
            // Clip actions (flag 0x80) are not kept.
            if (!control.move && !control.hasCharacter)
                return; // nothing to place
        }
        if (control.depth >= MaxDepth)
            throw SwfError("the depth is beyond the player's limit");
        if (control.hasCharacter)
        {
            // Need throws for an undefined id, so a placed character must be defined by an earlier
            // tag.
            const Character& character = Need(control.characterId);
            if (character.kind == CharacterKind::Bitmap || character.kind == CharacterKind::Sound)
                throw SwfError("character " + std::to_string(control.characterId) + " cannot be placed");
            if (character.kind == CharacterKind::Sprite)
                nesting = std::max(nesting, movie.m_sprites[character.index].nesting);
        }
        AddControl(frame, std::move(control));
    }

    void ParseActions(SwfReader& body, std::vector<Control>& frame)
    {
        Control control;
        control.kind = Control::Kind::Actions;
        // Action code 0 ends the list, and running out of bytes also ends it.
        while (body.GetRemaining() > 0)
        {
            const std::uint8_t action = body.ReadU8();
            if (action == 0)
                break;
            SwfReader data(nullptr, 0);
            // Codes of 0x80 and above carry a 16-bit length and a payload, read into data so that
            // unknown long actions are skipped whole.
            if (action >= 0x80)
                data = body.Sub(body.ReadU16());
            // Counts only the actions kept, but the check runs before each action, skipped or not.
            if (control.actions.size() >= 1024)
                throw SwfError("too many actions");
            switch (action)
            {
            case 0x07:
                control.actions.push_back({Action::Stop, 0});
                break;
            case 0x06:
                control.actions.push_back({Action::Play, 0});
                break;
            case 0x81:
                control.actions.push_back({Action::GotoFrame, data.ReadU16()});
                break;
            default:
                if (skippedActions.insert(action).second)
                    BRANTLE_LOG("FlashPlayer: \"%s\": action 0x%02X is not supported; skipped\n",
                                fileName.c_str(), action);
                break;
            }
        }
        // A DoAction with no supported actions adds no control, so it does not count toward
        // MaxControlTags.
        if (!control.actions.empty())
            AddControl(frame, std::move(control));
    }

    void TakePixels(int width, int height)
    {
        if (!Brantle::Graphics::IsImageSizeAllowed(width, height))
            throw SwfError("the bitmap's size is outside the image limits");
        // The product is taken in 64 bits so that the largest allowed sizes cannot overflow int
        // before the budget check.
        pixelBudget -= static_cast<std::int64_t>(width) * height;
        if (pixelBudget < 0)
            throw SwfError("the movie's bitmaps are larger than the image limits together");
    }

    void ParseLossless(SwfReader& body, bool withAlpha)
    {
        const std::uint16_t id = body.ReadU16();
        const int format = body.ReadU8();
        Bitmap bitmap;
        bitmap.width = body.ReadU16();
        bitmap.height = body.ReadU16();
        std::size_t colors = 0;
        // The palette size is stored as one less than the count, so it is 1 to 256. Formats 4 and
        // 5 have no palette.
        if (format == 3)
            colors = static_cast<std::size_t>(body.ReadU8()) + 1;
        else if (format != 4 && format != 5)
            throw SwfError("unknown bitmap format " + std::to_string(format));
        TakePixels(bitmap.width, bitmap.height);

        const std::size_t w = static_cast<std::size_t>(bitmap.width);
        const std::size_t h = static_cast<std::size_t>(bitmap.height);
        const std::size_t entry = withAlpha ? 4 : 3;
        // Palette and 15-bit rows are padded to 4 bytes. For example, width 5 in format 3 gives
        // (5+3)/4*4 = 8 bytes, and width 3 in format 4 gives (6+3)/4*4 = 8. Format 5 rows are
        // already 4 bytes per pixel.
        const std::size_t rowBytes = format == 3   ? (w + 3) / 4 * 4
                                     : format == 4 ? (w * 2 + 3) / 4 * 4
                                                   : w * 4;
        // For example, a full 256-entry palette with alpha and 8-byte rows needs 1024 + 8*h bytes.
        const std::size_t expected = colors * entry + rowBytes * h;
        const std::vector<std::uint8_t> data =
            Inflate(body.GetCurrent(), body.GetRemaining(), expected, false, "the bitmap data");
        if (data.size() < expected)
            throw SwfError("the bitmap data is cut short");

        bitmap.pixels.resize(w * h);
        std::vector<std::uint32_t> palette(colors);
        for (std::size_t i = 0; i < colors; ++i)
        {
            const std::uint8_t* c = &data[i * entry];
            palette[i] = Premultiply(withAlpha ? c[3] : 255, c[0], c[1], c[2]);
        }
        const std::uint8_t* rows = data.data() + colors * entry;
        for (std::size_t y = 0; y < h; ++y)
        {
            const std::uint8_t* row = rows + y * rowBytes;
            std::uint32_t* out = &bitmap.pixels[y * w];
            for (std::size_t x = 0; x < w; ++x)
            {
                if (format == 3)
                    out[x] = row[x] < colors ? palette[row[x]] : 0;
                else if (format == 4)
                {
                    // Each 15-bit pixel is read high byte first, with 5 bits per channel scaled to
                    // 0..255. For example, 31 gives 255 and 16 gives 131.
                    const std::uint32_t v = static_cast<std::uint32_t>(row[2 * x] << 8 | row[2 * x + 1]);
                    const std::uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
                    out[x] = Premultiply(255, r * 255 / 31, g * 255 / 31, b * 255 / 31);
                }
                else
                {
                    const std::uint8_t* p = row + 4 * x;
                    // Each pixel is stored alpha first. Without alpha the stored alpha byte is
                    // ignored and the pixel is opaque.
                    out[x] = Premultiply(withAlpha ? p[0] : 255, p[1], p[2], p[3]);
                }
            }
        }
        Define(id, CharacterKind::Bitmap, movie.m_bitmaps.size());
        movie.m_bitmaps.push_back(std::move(bitmap));
    }

    void ParseJpeg(SwfReader& body)
    {
        const std::uint16_t id = body.ReadU16();
        const std::uint8_t* data = body.GetCurrent();
        std::size_t size = body.GetRemaining();
        // Old writers put an empty image (FF D9 FF D8) before the real one.
        if (size >= 4 && data[0] == 0xFF && data[1] == 0xD9 && data[2] == 0xFF && data[3] == 0xD8)
        {
            data += 4;
            size -= 4;
        }
        if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
            throw SwfError("the JPEG data does not start with an image");
        SwfByteStream stream(data, size);
        int width = 0, height = 0;
        // A null result means the decoder failed. width and height are set by the call and charged
        // to the budget only after decoding.
        std::unique_ptr<std::uint32_t[]> pixels = Brantle::Graphics::JpegFile::Read(stream, width, height);
        if (!pixels)
            throw SwfError("the JPEG data cannot be decoded");
        TakePixels(width, height);
        Bitmap bitmap;
        bitmap.width = width;
        bitmap.height = height;
        // Copies exactly width times height pixels from the decoder's buffer.
        bitmap.pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height);
        Define(id, CharacterKind::Bitmap, movie.m_bitmaps.size());
        movie.m_bitmaps.push_back(std::move(bitmap));
    }

    void ParseEditText(SwfReader& body)
    {
        const std::uint16_t id = body.ReadU16();
        const SwfRecords::Rect bounds = SwfRecords::ReadRect(body);
        EditText text;
        text.xMin = bounds.xMin;
        text.xMax = bounds.xMax;
        text.yMin = bounds.yMin;
        text.yMax = bounds.yMax;
        const std::uint8_t flags1 = body.ReadU8();
        const std::uint8_t flags2 = body.ReadU8();
        // Only these flag bits are used; the others are left unread.
        const bool hasText = flags1 & 0x80;
        const bool hasColor = flags1 & 0x04;
        const bool hasMaxLength = flags1 & 0x02;
        const bool hasFont = flags1 & 0x01;
        const bool hasFontClass = flags2 & 0x80;
        const bool hasLayout = flags2 & 0x20;
        if (hasFont)
            body.ReadU16(); // the movie's font: the engine's face stands in
        if (hasFontClass)
            body.ReadString();
        // The font height is present only with a font or font class; otherwise the 240-twip
        // default stays.
        if (hasFont || hasFontClass)
            text.fontHeight = body.ReadU16();
        if (hasColor)
            text.color = SwfRecords::ReadRgba(body);
        if (hasMaxLength)
            body.ReadU16();
        // The layout block is read in full; indent and leading are read only to move past them.
        if (hasLayout)
        {
            text.align = body.ReadU8();
            text.leftMargin = body.ReadU16();
            text.rightMargin = body.ReadU16();
            body.ReadU16(); // indent
            body.ReadS16(); // leading
        }
        // The variable name is always present; the initial text only when the flag is set.
        text.variable = body.ReadString();
        if (hasText)
            text.initialText = body.ReadString();
        Define(id, CharacterKind::EditText, movie.m_editTexts.size());
        movie.m_editTexts.push_back(std::move(text));
    }

    void ParseSound(SwfReader& body)
    {
        const std::uint16_t id = body.ReadU16();
        const std::uint8_t head = body.ReadU8();
        body.ReadU32(); // sample count
        const int format = head >> 4;
        const int rates[4] = {5512, 11025, 22050, 44100};
        // Bits 2 and 3 of the head pick the rate, bit 1 the sample size and bit 0 stereo.
        const int rate = rates[(head >> 2) & 3];
        const int bits = (head & 2) ? 16 : 8;
        const int channels = (head & 1) ? 2 : 1;
        Sound sound;
        if (format == 0 || format == 3)
        {
            // block is bytes per sample frame, such as 4 for 16-bit stereo. The data is rounded
            // down to whole frames, so 1023 bytes become 1020.
            const std::size_t block = static_cast<std::size_t>(bits / 8 * channels);
            const std::size_t size = body.GetRemaining() / block * block;
            std::vector<std::uint8_t>& f = sound.file;
            // A 44-byte WAV header is followed by the samples; the RIFF size counts everything
            // after its own 8 bytes, hence 36 + size.
            f.reserve(44 + size);
            f.insert(f.end(), {'R', 'I', 'F', 'F'});
            PutLittle(f, static_cast<std::uint32_t>(36 + size), 4);
            f.insert(f.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
            PutLittle(f, 16, 4);
            PutLittle(f, 1, 2); // PCM
            PutLittle(f, static_cast<std::uint32_t>(channels), 2);
            PutLittle(f, static_cast<std::uint32_t>(rate), 4);
            // Byte rate is rate times block; for example, 44100 Hz 16-bit stereo gives 176400.
            PutLittle(f, static_cast<std::uint32_t>(rate * block), 4);
            PutLittle(f, static_cast<std::uint32_t>(block), 2);
            PutLittle(f, static_cast<std::uint32_t>(bits), 2);
            f.insert(f.end(), {'d', 'a', 't', 'a'});
            PutLittle(f, static_cast<std::uint32_t>(size), 4);
            f.insert(f.end(), body.GetCurrent(), body.GetCurrent() + size);
        }
        else if (format == 2)
        {
            // The 16-bit seek count is dropped and the rest of the tag is kept as the MP3 frames.
            body.ReadU16(); // seek samples
            sound.file.assign(body.GetCurrent(), body.GetCurrent() + body.GetRemaining());
        }
        else
            BRANTLE_LOG(
                "FlashPlayer: \"%s\": sound %u is in format %d, which is not supported; it stays silent\n",
                fileName.c_str(), static_cast<unsigned>(id), format);
        // An unsupported format is still defined, with an empty file, so StartSound tags that name
        // it stay valid.
        Define(id, CharacterKind::Sound, movie.m_sounds.size());
        movie.m_sounds.push_back(std::move(sound));
    }
};

std::unique_ptr<SwfMovie> SwfMovie::Load(const std::uint8_t* data, std::size_t size,
                                         const std::string& fileName)
{
    if (!data || size < 8)
        throw SwfError("shorter than a movie header");
    // The first byte picks a plain ('F') or zlib-compressed ('C') body; the fourth byte is the
    // version. Bytes 4 to 7 are not read.
    if (data[1] != 'W' || data[2] != 'S' || (data[0] != 'F' && data[0] != 'C'))
        throw SwfError("not a plain or zlib-compressed movie");
    auto movie = std::unique_ptr<SwfMovie>(new SwfMovie);
    movie->m_version = data[3];

    std::vector<std::uint8_t> inflated;
    const std::uint8_t* body = data + 8;
    std::size_t bodySize = size - 8;
    if (data[0] == 'C')
    {
        // The compressed body is inflated with a cap of MaxBodyBytes, and any more than that is an
        // error rather than being cut off.
        inflated = Inflate(body, bodySize, MaxBodyBytes, true, "the movie");
        body = inflated.data();
        bodySize = inflated.size();
    }
    else if (bodySize > MaxBodyBytes)
        throw SwfError("the movie is larger than the player allows");

    // Everything past the first 8 bytes is read from here, either the inflated copy or the file
    // bytes.
    SwfReader reader(body, bodySize);
    std::uint16_t frameCount = 0;
    try
    {
        const SwfRecords::Rect frame = SwfRecords::ReadRect(reader);
        movie->m_xMin = frame.xMin;
        movie->m_xMax = frame.xMax;
        movie->m_yMin = frame.yMin;
        movie->m_yMax = frame.yMax;
        // The frame rate is 8.8 fixed point; for example, 0x1800 is 24 frames per second.
        movie->m_frameRate = reader.ReadU16();
        frameCount = reader.ReadU16();
    }
    catch (const SwfError&)
    {
        // Any read failure in the rectangle, rate or count is reported as a short header.
        throw SwfError("the header is cut short");
    }
    if (movie->m_frameRate == 0)
        throw SwfError("the frame rate is 0");

    // Only the movie and fileName are given; the other fields keep their defaults. The Parser
    // keeps a reference to fileName, which outlives it here.
    Parser parser{*movie, fileName, {}, {}};
    int nesting = 0;
    parser.ParseTags(reader, movie->m_timeline, false, nesting);
    try
    {
        // The header's frame count can add empty frames after the parsed ones, but never removes
        // frames. Exceeding the limits here is reported against the header.
        parser.GrowTo(movie->m_timeline, frameCount);
    }
    catch (const SwfError& error)
    {
        throw SwfError(std::string("the header: ") + error.what());
    }
    return movie;
}

const SwfMovie::Character* SwfMovie::FindCharacter(std::uint16_t id) const
{
    auto it = m_characters.find(id);
    // Returns null for an unknown id. The pointer refers to the map entry, which stays valid while
    // the movie exists, since entries are added only during Load.
    return it == m_characters.end() ? nullptr : &it->second;
}
} // namespace Quillbeck
