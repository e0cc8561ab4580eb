/*
 * Plays one movie through a Playback that owns the parsed movie, its main timeline, the drawing
 * objects built at the first draw, and the mixer samples and channels of its sounds. Play checks
 * that the file exists, has LoadMovie read and parse it into a fresh Playback, covers the window
 * and starts the first frame. After that, Update, GetFrame, IsPlaying and GetCoverImage each call
 * Sync, which advances the timeline by the frames the clock says are due. The timeline calls back
 * into Playback::StartSound for each sound control it reaches, and GetCoverImage redraws only when
 * Sync moved the timeline. The audio switch and volume live in file-level variables that every
 * player shares.
 */
#include "Foundation/FlashPlayer.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/GameWindow.h"
#include "Foundation/SwfError.h"
#include "Foundation/SwfMovie.h"
#include "Foundation/SwfRenderer.h"
#include "Foundation/SwfTextPainter.h"
#include "Foundation/SwfTimeline.h"

#include "Audio/BASSSoundManager.h"
#include "Base/IStream.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/Application.h"
#include "Graphics/Image.h"
#include "Platform/Audio/ISoundOutput.h"
#include "Platform/FileSpec.h"
#include "Platform/IClock.h"
#include "Platform/IFileSystem.h"
#include "Platform/IVectorCanvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quillbeck
{
namespace
{
// What the movie runtime would keep for every movie of the process.
bool s_audioEnabled = true;
// Like the switch above, this is process-wide rather than per player: each Play overwrites the
// switch, but changes the volume only when its settings carry one, so a later movie keeps an
// earlier movie's volume.
int s_audioVolume = FlashPlayer::MaxAudioVolume;

// Plays of one sound at once.
constexpr int MaxSoundPlays = 4;

// The running application's file system, or null when GetFileSystem throws std::runtime_error;
// with null, Play throws FileOpenException for every name.
Brantle::IFileSystem* ApplicationFileSystem()
{
    try
    {
        return Brantle::Application::GetFileSystem();
    }
    catch (const std::runtime_error&)
    {
        return nullptr; // no application
    }
}

// The application's clock, or null when there is no application instance; the constructor then
// falls back to the system clock.
Brantle::Platform::IClock* ApplicationClock()
{
    Brantle::Application* application = nullptr;
    try
    {
        application = Brantle::Application::GetInstance();
    }
    catch (const std::runtime_error&)
    {
    }
    return application ? application->GetClock() : nullptr;
}
} // namespace

// A movie while it plays: the parsed file, its timeline, the frame drawn
// from it and the sounds it started.
struct FlashPlayer::Playback
{
    std::unique_ptr<SwfMovie> movie;
    // The callbacks the main timeline uses; LoadMovie sets startSound before it builds the
    // timeline.
    SwfTimeline::Context context;
    std::unique_ptr<SwfTimeline> main;
    std::uint64_t ticks = 0; // frame times passed since the start
    bool ended = false;
    bool dirty = true; // the timeline moved since the frame was drawn
    int renders = 0;
    std::wstring rootText;
    std::unique_ptr<Brantle::Graphics::IVectorCanvas> canvas;
    std::unique_ptr<Brantle::Graphics::Image> image;
    std::unique_ptr<SwfTextPainter> painter;
    std::unique_ptr<SwfRenderer> renderer;
    // One mixer sample per sound index, made at the sound's first start and freed only by the
    // destructor.
    std::map<std::size_t, Brantle::Platform::AudioHandle> samples; // by sound
    // Every channel started, paired with its sound index, in start order; only StopSounds empties
    // it, so stopped and finished channels stay listed.
    std::vector<std::pair<std::size_t, Brantle::Platform::AudioHandle>> channels;
    std::set<std::size_t> silentSounds; // logged once

    // The renderer and the main timeline are dropped before the samples are freed; the rest then
    // goes in reverse declaration order, so movie, canvas and painter outlive what refers to them.
    ~Playback()
    {
        renderer.reset();
        main.reset();
        Brantle::Platform::ISoundOutput& mixer = Brantle::BASSSoundManager::GetSoundOutput();
        for (const auto& [sound, sample] : samples)
            mixer.FreeSample(sample);
    }

    // Run by the timeline for each sound control it reaches. A control naming an unknown character
    // is ignored, and the sound is keyed by the character's index, not its id.
    void StartSound(const SwfMovie::Control& control, const std::string& fileName)
    {
        const SwfMovie::Character* character = movie->FindCharacter(control.characterId);
        if (!character)
            return;
        const std::size_t sound = character->index;
        Brantle::Platform::ISoundOutput& mixer = Brantle::BASSSoundManager::GetSoundOutput();
        // A stop control silences every listed channel of this sound, whatever the audio switch,
        // and leaves their entries in channels.
        if (control.stopSound)
        {
            for (const auto& [which, channel] : channels)
                if (which == sound)
                    mixer.Stop(channel);
            return;
        }
        if (!s_audioEnabled)
            return;
        // With noMultiple, a start is dropped while any channel of this sound still plays; a
        // stopped or finished channel does not count.
        if (control.noMultiple)
            for (const auto& [which, channel] : channels)
                if (which == sound &&
                    mixer.GetChannelState(channel) == Brantle::Platform::ChannelState::Playing)
                    return;
        auto it = samples.find(sound);
        // The sample is built on first use for up to MaxSoundPlays plays at once, the mixer
        // overriding the play at the highest position beyond that. Nothing is cached on failure,
        // so a sound the mixer refuses is tried again at each start but logged only once.
        if (it == samples.end())
        {
            const std::vector<std::uint8_t>& file = movie->GetSound(sound).file;
            const Brantle::Platform::AudioHandle sample =
                file.empty() ? 0
                             : mixer.CreateSample(file.data(), file.size(), MaxSoundPlays,
                                                  Brantle::Platform::SampleOverride::HighestPosition);
            if (!sample)
            {
                if (silentSounds.insert(sound).second)
                    BRANTLE_LOG("FlashPlayer: \"%s\": sound %u cannot be played\n", fileName.c_str(),
                                static_cast<unsigned>(control.characterId));
                return;
            }
            it = samples.emplace(sound, sample).first;
        }
        const Brantle::Platform::AudioHandle channel = mixer.GetSampleChannel(it->second);
        if (!channel)
            return;
        // Maps 0..MaxAudioVolume onto the mixer's range: at s_audioVolume 32767 a channel gets
        // just under half of kAudioMaxVolume.
        mixer.SetChannelVolume(channel, s_audioVolume * Brantle::Platform::kAudioMaxVolume / MaxAudioVolume);
        // A sound asked to repeat loops until the player stops it.
        mixer.SetChannelLoop(channel, control.loops > 1);
        mixer.Play(channel, true);
        channels.emplace_back(sound, channel);
    }
};

FlashPlayer::FlashPlayer() : FlashPlayer(GameWindow::Get(), ApplicationFileSystem(), ApplicationClock()) {}

// A null clock becomes the system clock, so m_clock is never null and Play and Sync call it
// unchecked.
FlashPlayer::FlashPlayer(GameWindow* window, Brantle::IFileSystem* files, Brantle::Platform::IClock* clock)
    : m_window(window), m_files(files), m_clock(clock ? clock : &Brantle::Platform::GetSystemClock())
{
}

FlashPlayer::~FlashPlayer()
{
    if (m_playing)
        Stop();
    StopSounds();
}

bool FlashPlayer::IsAudioEnabled()
{
    return s_audioEnabled;
}

int FlashPlayer::GetAudioVolume()
{
    return s_audioVolume;
}

int FlashPlayer::ToAudioVolume(float volume)
{
    // NaN fails every comparison, so std::clamp would return it unchanged; it is caught first.
    // Example: 0.5 gives 32767 (32767.5 truncated), 1.7 clamps to 65535.
    if (std::isnan(volume))
        return 0;
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MaxAudioVolume);
}

void FlashPlayer::Play(const FlashMovieSettings& settings)
{
    const std::wstring fileName = settings.GetName() + settings.GetExtension();
    Brantle::FileSpec spec(1, settings.GetName(), settings.GetExtension());
    // Only a missing file or a missing file system throws, and before m_settings or any other
    // state changes; a file that exists but fails to load still covers the window below.
    if (!m_files || !m_files->Find(spec))
        throw FileOpenException(0, Brantle::ToUtf8(fileName), "file doesn't exist");
    m_settings = settings;

    // LoadMovie drops any previous Playback first, so after a failed load IsPlaying is false,
    // GetCoverImage returns null and GetCoverColor is black.
    m_hasMovie = LoadMovie(fileName, spec);
    s_audioEnabled = settings.GetAudioEnabled();
    if (settings.HasVolume())
        s_audioVolume = ToAudioVolume(settings.GetVolume());
    // A Play without variable text, or without a number below, keeps what an earlier Play handed
    // over; the text is copied into the new Playback before any renderer is built from it.
    if (settings.GetSendVariable())
    {
        m_hasRootVariable = true;
        m_rootVariable = settings.GetVariableText();
    }
    if (m_playback)
        m_playback->rootText = m_rootVariable;
    if (settings.GetSendIntParameter())
    {
        m_hasIntParameter = true;
        m_intParameter = settings.GetIntParameter();
    }

    if (m_window)
    {
        // One suppression per player: Stop gives back exactly one.
        if (!m_coveringWindow)
            m_window->SuppressRedraw();
        m_coveringWindow = true;
        // AddCover runs on every Play, while SuppressRedraw runs only on the first Play since the
        // last Stop.
        m_window->AddCover(this);
    }
    m_playing = true;
    // Sync measures elapsed time from here, and a newly loaded Playback starts its ticks at 0, so
    // the two restart together.
    m_startTime = m_clock->GetMilliseconds();
    if (m_playback)
    {
        // The first frame, with its sounds, shows at once.
        try
        {
            m_playback->main->Start();
            // A movie with no frames ends at once instead of being ended by Sync.
            if (m_playback->main->GetFrameCount() == 0)
                m_playback->ended = true;
        }
        catch (const SwfError& error)
        {
            BRANTLE_LOG("FlashPlayer: movie \"%s\" ended: %s\n", m_fileName.c_str(), error.what());
            m_playback->ended = true;
        }
    }
}

bool FlashPlayer::LoadMovie(const std::wstring& fileName, Brantle::FileSpec& spec)
{
    const std::string name = Brantle::ToUtf8(fileName);
    m_fileName = name;
    m_playback.reset();
    Brantle::IFileSystem::ScopedStream stream =
        m_files->OpenScoped(spec, Brantle::FileAccessRead, Brantle::FileOpenExisting);
    if (!stream)
    {
        BRANTLE_LOG("FlashPlayer: movie \"%s\" could not be opened\n", name.c_str());
        return false;
    }
    const std::uint32_t size = stream->GetSize();
    if (size > MaxMovieBytes)
    {
        BRANTLE_LOG("FlashPlayer: movie \"%s\" is larger than %u bytes; not played\n", name.c_str(),
                    MaxMovieBytes);
        return false;
    }
    // The buffer is sized from the stream, but reading stops at the first failed or empty read, so
    // count can fall short and only the bytes read are parsed.
    std::vector<std::uint8_t> bytes(size);
    std::size_t count = 0;
    while (count < bytes.size())
    {
        int read = 0;
        if (!stream->Read(bytes.data() + count, static_cast<int>(bytes.size() - count), &read) || read <= 0)
            break;
        count += static_cast<std::size_t>(read);
    }

    std::string error;
    // m_header is overwritten even if the body then fails; GetCoverColor reads it only while
    // m_hasMovie is set.
    if (!SwfHeader::Parse(bytes.data(), count, m_header, &error))
    {
        BRANTLE_LOG("FlashPlayer: movie \"%s\" cannot be played: %s\n", name.c_str(), error.c_str());
        return false;
    }
    std::unique_ptr<SwfMovie> movie;
    try
    {
        movie = SwfMovie::Load(bytes.data(), count, name);
    }
    catch (const SwfError& error)
    {
        BRANTLE_LOG("FlashPlayer: movie \"%s\" cannot be played: %s\n", name.c_str(), error.what());
        return false;
    }
    catch (const std::bad_alloc&)
    {
        BRANTLE_LOG("FlashPlayer: movie \"%s\" cannot be played: out of memory\n", name.c_str());
        return false;
    }
    // The duration divides by the frame rate in 1/256 frames per second: 120 frames at 6144 (24
    // fps) log as 120 * 256 / 6144 = 5 s.
    BRANTLE_LOG("FlashPlayer: playing \"%s\": %u frames at %.2f fps, %.3f s\n", name.c_str(),
                static_cast<unsigned>(movie->GetTimeline().frames.size()), movie->GetFrameRate(),
                static_cast<double>(movie->GetTimeline().frames.size()) * 256.0 / movie->GetFrameRateFixed());

    StopSounds();
    m_playback = std::make_unique<Playback>();
    Playback* playback = m_playback.get();
    playback->movie = std::move(movie);
    const std::string fileNameForSounds = name;
    // The callback holds a raw pointer to the Playback that also owns the timeline calling it, so
    // it cannot outlive it, plus its own copy of the name for log lines.
    playback->context.startSound = [playback, fileNameForSounds](const SwfMovie::Control& control)
    { playback->StartSound(control, fileNameForSounds); };
    playback->main = std::make_unique<SwfTimeline>(*playback->movie, playback->movie->GetTimeline(), true,
                                                   playback->context);
    return true;
}

void FlashPlayer::Sync() const
{
    Playback* playback = m_playback.get();
    if (!m_playing || !playback || playback->ended)
        return;
    // Unsigned 32-bit subtraction, so elapsed stays right across one wrap of the clock's
    // millisecond counter.
    const std::uint32_t elapsed = m_clock->GetMilliseconds() - m_startTime;
    if (elapsed >= MaxPlayMilliseconds)
    {
        BRANTLE_LOG("FlashPlayer: movie \"%s\" has played for %u minutes; ended\n", m_fileName.c_str(),
                    MaxPlayMilliseconds / 60000u);
        playback->ended = true;
        return;
    }
    // Ticks due by now: elapsed times the fixed frame rate, over 256 for the fixed point and 1000
    // for milliseconds. At 6144 (24 fps) after 1000 ms: 1000 * 6144 / 256000 = 24.
    const std::uint64_t target = std::uint64_t{elapsed} * playback->movie->GetFrameRateFixed() / 256000u;
    SwfTimeline& main = *playback->main;
    // Catches up one frame per due tick, so a long gap between calls advances several frames at
    // once and only the last of them is drawn.
    while (playback->ticks < target)
    {
        // A stopped timeline or its last frame ends the movie one frame's time later.
        if (!main.IsPlaying() || main.GetFrame() + 1 >= main.GetFrameCount())
        {
            playback->ended = true;
            return;
        }
        try
        {
            main.Advance();
        }
        catch (const SwfError& error)
        {
            BRANTLE_LOG("FlashPlayer: movie \"%s\" ended: %s\n", m_fileName.c_str(), error.what());
            playback->ended = true;
            return;
        }
        ++playback->ticks;
        playback->dirty = true;
    }
}

void FlashPlayer::Update()
{
    Sync();
}

std::size_t FlashPlayer::GetFrame() const
{
    Sync();
    return m_playback ? m_playback->main->GetFrame() : 0;
}

int FlashPlayer::GetRenderCount() const
{
    return m_playback ? m_playback->renders : 0;
}

Brantle::Graphics::Image* FlashPlayer::GetCoverImage()
{
    Sync();
    Playback* playback = m_playback.get();
    if (!playback)
        return nullptr;
    // Without a timeline move since the last draw the cached picture is returned, which keeps
    // GetRenderCount at one per frame reached.
    if (!playback->dirty && playback->image)
        return playback->image.get();
    // Without a window the frame is 800 by 600. Canvas and image are sized once, at the first
    // draw, and are not rebuilt if the window's size changes later.
    const int width = m_window ? m_window->GetWidth() : 800;
    const int height = m_window ? m_window->GetHeight() : 600;
    try
    {
        if (!playback->canvas)
        {
            playback->canvas = Brantle::Platform::CreateVectorCanvas(width, height);
            playback->image = std::make_unique<Brantle::Graphics::Image>("FlashPlayer frame", width, height);
            playback->image->SetHasAlpha(false);
            playback->painter = std::make_unique<SwfTextPainter>();
            // The renderer keeps references to the movie, canvas, painter and rootText, all owned
            // by this Playback.
            playback->renderer = std::make_unique<SwfRenderer>(*playback->movie, *playback->canvas,
                                                               *playback->painter, playback->rootText);
        }
        playback->renderer->Render(*playback->main);
        playback->canvas->CopyPixels(playback->image->GetPixels());
        playback->image->MarkDirty();
        ++playback->renders;
    }
    catch (const std::exception& error)
    {
        BRANTLE_LOG("FlashPlayer: movie \"%s\" cannot be drawn: %s\n", m_fileName.c_str(), error.what());
        playback->ended = true;
        // A failed draw ends the movie and clears dirty so the same frame is not drawn again; the
        // picture returned may be the last good frame, or null when none was made.
        playback->dirty = false;
        return playback->image.get();
    }
    playback->dirty = false;
    return playback->image.get();
}

std::vector<Brantle::Platform::AudioHandle> FlashPlayer::GetSoundChannels() const
{
    std::vector<Brantle::Platform::AudioHandle> channels;
    if (m_playback)
        for (const auto& [sound, channel] : m_playback->channels)
            channels.push_back(channel);
    return channels;
}

void FlashPlayer::StopSounds()
{
    if (!m_playback)
        return;
    Brantle::Platform::ISoundOutput& mixer = Brantle::BASSSoundManager::GetSoundOutput();
    for (const auto& [sound, channel] : m_playback->channels)
        mixer.Stop(channel);
    // The samples stay until the Playback goes, so a later start of the same sound reuses them.
    m_playback->channels.clear();
}

bool FlashPlayer::IsPlaying() const
{
    if (!m_playing || !m_hasMovie || !m_playback)
        return false;
    Sync();
    return !m_playback->ended;
}

void FlashPlayer::OnWindowGone()
{
    // With the flag cleared too, Stop no longer calls RemoveCover or AllowRedraw on the window
    // that went.
    m_window = nullptr;
    m_coveringWindow = false;
}

void FlashPlayer::Stop()
{
    // Only a player that suppressed the redraw gives it back, so each SuppressRedraw from Play is
    // matched by one AllowRedraw.
    if (m_window && m_coveringWindow)
    {
        m_window->RemoveCover(this);
        m_window->AllowRedraw();
    }
    m_coveringWindow = false;
    // The Playback is kept, so GetFrame and GetCoverImage still answer after Stop.
    m_playing = false;
    StopSounds();
}

Brantle::ColorF FlashPlayer::GetCoverColor() const
{
    if (!m_hasMovie)
        return Brantle::ColorF(0.0f, 0.0f, 0.0f, 1.0f);
    // Read as 0xRRGGBB: 0x336699 gives 0.2, 0.4, 0.6.
    const std::uint32_t rgb = m_header.GetBackgroundColor();
    return Brantle::ColorF(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                           static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                           static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
}
} // namespace Quillbeck
