// A movie file read whole: the header, the characters it defines (shapes,
// bitmaps, sprites, edit texts, sounds) and the control tags of each frame of
// the main timeline and of every sprite.
//
// The subset read: SetBackgroundColor, ShowFrame, End; DefineShape 1-4;
// DefineBitsLossless and DefineBitsLossless2 (palette, 15-bit and 32-bit),
// DefineBitsJPEG2; DefineSprite; PlaceObject, PlaceObject2, RemoveObject,
// RemoveObject2; DoAction (Stop, Play, GotoFrame); DefineSound (uncompressed
// PCM and MP3) and StartSound; DefineEditText. Any other tag is skipped with
// one log line per tag kind, as are the actions outside the three.
//
// Limits: the whole file inflates to at most MaxBodyBytes; every length,
// count, index and character id is checked against the bytes that remain and
// the tables built so far (a character is used only after it is defined);
// bitmaps keep to the engine's image limits, one by one and all together;
// sprites nest at most MaxNesting deep; timelines hold at most MaxFrames
// frames (MaxTotalFrames in all), depths are below MaxDepth, and the movie
// holds at most MaxControlTags control tags and MaxShapeRecords shape records. Breaking any of them throws
// SwfError naming the tag; nothing is kept of such a movie.
#pragma once

#include "Foundation/SwfShape.h"
#include "Foundation/SwfTypes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillbeck
{
class SwfMovie
{
public:
    static constexpr std::size_t MaxBodyBytes = 64u * 1024u * 1024u;
    static constexpr int MaxNesting = 16;
    static constexpr std::size_t MaxFrames = 65535;
    static constexpr int MaxDepth = 16384;
    static constexpr std::size_t MaxControlTags = 500000;
    static constexpr std::size_t MaxShapeRecords = 1024u * 1024u;
    static constexpr std::size_t MaxTotalFrames = 1000000;

    enum class Action
    {
        Stop,
        Play,
        GotoFrame,
    };
    struct ActionRecord
    {
        Action action = Action::Stop;
        std::uint16_t frame = 0; // GotoFrame, from 0
    };
    // One tag of a frame that acts on the timeline.
    struct Control
    {
        enum class Kind
        {
            Place,
            Remove,
            Actions,
            StartSound,
        };
        Kind kind = Kind::Place;
        std::uint16_t depth = 0;
        // Place: a new character (move false), a change of the one at the
        // depth (move true, no character) or a replacement (both).
        bool move = false;
        bool hasCharacter = false;
        std::uint16_t characterId = 0; // also StartSound's sound
        bool hasMatrix = false;
        SwfMatrix matrix;
        bool hasColorTransform = false;
        SwfColorTransform colorTransform;
        std::vector<ActionRecord> actions;
        // StartSound.
        bool stopSound = false;
        bool noMultiple = false;
        int loops = 1;
    };
    struct Timeline
    {
        std::vector<std::vector<Control>> frames;
    };

    enum class CharacterKind
    {
        Shape,
        Bitmap,
        Sprite,
        EditText,
        Sound,
    };
    struct Bitmap
    {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels; // premultiplied 0xAARRGGBB
    };
    struct Sprite
    {
        Timeline timeline;
        int nesting = 1; // sprites deep, counting itself
    };
    struct EditText
    {
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0; // twips
        double fontHeight = 240;                       // twips
        std::uint32_t color = 0xFF000000;
        int align = 0; // 0 left, 1 right, 2 centre, 3 justify
        double leftMargin = 0, rightMargin = 0;
        std::string variable;
        std::string initialText; // UTF-8
    };
    struct Sound
    {
        // A whole sound file for the mixer: uncompressed PCM wrapped as WAV,
        // or the MP3 frames as they are.
        std::vector<std::uint8_t> file;
    };
    struct Character
    {
        CharacterKind kind = CharacterKind::Shape;
        std::size_t index = 0; // into the table of its kind
    };

    // Reads a whole movie file. fileName names it in log lines. Throws
    // SwfError with the tag and the reason.
    static std::unique_ptr<SwfMovie> Load(const std::uint8_t* data, std::size_t size,
                                          const std::string& fileName);

    int GetVersion() const { return m_version; }
    double GetFrameRate() const { return m_frameRate / 256.0; }
    std::uint16_t GetFrameRateFixed() const { return m_frameRate; }
    // In twips.
    double GetFrameXMin() const { return m_xMin; }
    double GetFrameXMax() const { return m_xMax; }
    double GetFrameYMin() const { return m_yMin; }
    double GetFrameYMax() const { return m_yMax; }
    std::uint32_t GetBackgroundColor() const { return m_background; } // 0xRRGGBB
    // The main timeline; as many frames as the header or ShowFrame tags
    // count, whichever is more (missing frames are empty).
    const Timeline& GetTimeline() const { return m_timeline; }

    const Character* FindCharacter(std::uint16_t id) const;
    const SwfShape& GetShape(std::size_t index) const { return m_shapes[index]; }
    const Bitmap& GetBitmap(std::size_t index) const { return m_bitmaps[index]; }
    const Sprite& GetSprite(std::size_t index) const { return m_sprites[index]; }
    const EditText& GetEditText(std::size_t index) const { return m_editTexts[index]; }
    const Sound& GetSound(std::size_t index) const { return m_sounds[index]; }
    std::size_t GetBitmapCount() const { return m_bitmaps.size(); }

private:
    struct Parser;
    friend struct Parser;

    int m_version = 0;
    std::uint16_t m_frameRate = 0;
    double m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0;
    std::uint32_t m_background = 0;
    Timeline m_timeline;
    std::map<std::uint16_t, Character> m_characters;
    std::vector<SwfShape> m_shapes;
    std::vector<Bitmap> m_bitmaps;
    std::vector<Sprite> m_sprites;
    std::vector<EditText> m_editTexts;
    std::vector<Sound> m_sounds;
};
} // namespace Quillbeck
