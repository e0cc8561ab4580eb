// Plays one Flash movie over the whole client area of the game window: the
// movie is read whole (SwfMovie, the subset of the format our movies use),
// its timeline steps at the file's frame rate on the player's clock
// (SwfTimeline), and each frame the timeline reaches is drawn once with cairo
// (SwfRenderer on the platform's vector canvas) into the picture the window
// shows as its cover. Sounds start at their frames through the engine's mixer,
// at the volume of the latest Play and only while the audio switch is on;
// edit texts bound to "_root" show the text handed to the movie.
//
// The movie ends (IsPlaying false) when its last frame has been shown for one
// frame's time, one frame after a Stop on the main timeline or a jump to a
// frame that does not exist, after MaxPlayMilliseconds in any case, and at
// once when the file breaks the format or a limit (one log line naming the
// file and the tag). The last frame stays on the cover until the player stops.
//
// A movie screen makes a player, calls Play once, polls IsPlaying every update
// and deletes the player when it leaves. From Play until the player stops (or
// is deleted) the game window draws no screens (its redraw is suppressed once
// per player, however often Play is called) and shows the player as its top
// cover; with acceptInput false clicks and keys go on to the game's screen.
//
// UI thread only.
#pragma once

#include "Foundation/FlashMovieSettings.h"
#include "Foundation/IWindowCover.h"
#include "Foundation/SwfHeader.h"

#include "Platform/Audio/AudioTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brantle
{
namespace Graphics
{
class Image;
}
class FileSpec;
class IFileSystem;
namespace Platform
{
class IClock;
}
} // namespace Brantle

namespace Quillbeck
{
class GameWindow;

class FlashPlayer : public IWindowCover
{
public:
    // The largest movie file that is read.
    static constexpr std::uint32_t MaxMovieBytes = 64u * 1024u * 1024u;
    // The largest audio volume.
    static constexpr int MaxAudioVolume = 65535;
    // A movie that has not ended by itself by then is ended.
    static constexpr std::uint32_t MaxPlayMilliseconds = 10u * 60u * 1000u;

    // A player over the application's game window, reading through the
    // application's file system, timed by the application's clock.
    FlashPlayer();
    // The same over the given window (may be null: nothing to cover), file
    // system and clock (null: the system clock). Not owned.
    FlashPlayer(GameWindow* window, Brantle::IFileSystem* files, Brantle::Platform::IClock* clock);
    // Stop() when playing.
    ~FlashPlayer() override;
    FlashPlayer(const FlashPlayer&) = delete;
    FlashPlayer& operator=(const FlashPlayer&) = delete;

    // Starts the movie settings.GetName() + settings.GetExtension(), found
    // anywhere below the executable's folder. Throws FileOpenException
    // "(0) Error opening file \"<name><extension>\": file doesn't exist"
    // before anything changes when there is no such file. A file that is not a
    // movie this player can play, or larger than MaxMovieBytes, is logged and
    // plays nothing (IsPlaying is false at once); the window is covered all
    // the same until the player stops.
    void Play(const FlashMovieSettings& settings);
    // Per-update hook: moves the timeline to the clock.
    void Update();
    // True from Play until the movie ends (or Stop).
    bool IsPlaying() const;
    // The frame of the main timeline shown now (from 0).
    std::size_t GetFrame() const;
    // Times the movie was drawn (once per frame the timeline reached that
    // the window asked for).
    int GetRenderCount() const;
    // The mixer channels of the sounds the movie started, oldest first.
    std::vector<Brantle::Platform::AudioHandle> GetSoundChannels() const;
    // Gives the window back: its redraw and input. The movie screens leave it
    // to the destructor.
    void Stop();

    // What the last Play took.
    const FlashMovieSettings& GetSettings() const { return m_settings; }
    // A movie was read and its header understood.
    bool HasMovie() const { return m_hasMovie; }
    const SwfHeader& GetHeader() const { return m_header; }
    // The "_root" text handed to the movie, when one was.
    bool HasRootVariable() const { return m_hasRootVariable; }
    const std::wstring& GetRootVariable() const { return m_rootVariable; }
    // The number handed to the movie, when one was.
    bool HasIntParameter() const { return m_hasIntParameter; }
    int GetIntParameter() const { return m_intParameter; }

    // The movie sound switch and volume (0 to MaxAudioVolume) of every movie
    // in the process, as the latest Play set them; on and the largest volume
    // at first.
    static bool IsAudioEnabled();
    static int GetAudioVolume();
    // A volume of 0 to 1 as an audio volume: clamped to [0, 1] (not a number
    // counts as 0), times MaxAudioVolume, truncated.
    static int ToAudioVolume(float volume);

    // The movie's background colour, opaque; black before a movie is read.
    Brantle::ColorF GetCoverColor() const override;
    // The movie's current frame, drawn when the timeline moved since the last
    // call; null without a movie.
    Brantle::Graphics::Image* GetCoverImage() override;
    bool TakesInput() const override { return m_settings.GetAcceptInput(); }
    // Forgets the window; the movie goes on without a cover to draw.
    void OnWindowGone() override;

private:
    struct Playback;

    // Reads and parses the movie at spec (found); false (logged) when it cannot be played.
    bool LoadMovie(const std::wstring& fileName, Brantle::FileSpec& spec);
    // Steps the timeline to the clock; ends the movie when it is over.
    void Sync() const;
    void StopSounds();

    GameWindow* m_window;
    Brantle::IFileSystem* m_files;
    Brantle::Platform::IClock* m_clock;
    FlashMovieSettings m_settings;
    SwfHeader m_header;
    bool m_hasMovie = false;
    bool m_playing = false;
    // This player has suppressed the window's redraw and covers it.
    bool m_coveringWindow = false;
    std::uint32_t m_startTime = 0;
    bool m_hasRootVariable = false;
    std::wstring m_rootVariable;
    bool m_hasIntParameter = false;
    int m_intParameter = 0;
    std::string m_fileName; // for log lines
    // What plays; changed while the movie runs (also from IsPlaying).
    std::unique_ptr<Playback> m_playback;
};
} // namespace Quillbeck
