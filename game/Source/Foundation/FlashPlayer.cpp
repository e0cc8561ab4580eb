#include "Foundation/FlashPlayer.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/GameWindow.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/Application.h"
#include "Framework/FileSpec.h"
#include "Framework/IFileSystem.h"
#include "Framework/IStream.h"
#include "Platform/IClock.h"
#include "Platform/SystemClock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Quillbeck
{
namespace
{
// What the movie runtime would keep for every movie of the process.
bool s_audioEnabled = true;
int s_audioVolume = FlashPlayer::MaxAudioVolume;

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
} // namespace

FlashPlayer::FlashPlayer() : FlashPlayer(GameWindow::Get(), ApplicationFileSystem(), nullptr) {}

FlashPlayer::FlashPlayer(GameWindow* window, Brantle::IFileSystem* files, Brantle::Platform::IClock* clock)
    : m_window(window), m_files(files), m_clock(clock ? clock : &Brantle::Platform::SystemClock::Get())
{
}

FlashPlayer::~FlashPlayer()
{
    if (m_playing)
        Stop();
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
    if (std::isnan(volume))
        return 0;
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MaxAudioVolume);
}

void FlashPlayer::Play(const FlashMovieSettings& settings)
{
    const std::wstring fileName = settings.GetName() + settings.GetExtension();
    Brantle::FileSpec spec(1, settings.GetName(), settings.GetExtension());
    if (!m_files || !m_files->Find(spec))
        throw FileOpenException(0, Brantle::ToUtf8(fileName), "file doesn't exist");
    m_settings = settings;

    m_hasMovie = LoadMovie(fileName, spec);
    s_audioEnabled = settings.GetAudioEnabled();
    if (settings.HasVolume())
        s_audioVolume = ToAudioVolume(settings.GetVolume());
    if (settings.GetSendVariable())
    {
        m_hasRootVariable = true;
        m_rootVariable = settings.GetVariableText();
    }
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
        m_window->AddCover(this);
    }
    m_playing = true;
    m_startTime = m_clock->GetMilliseconds();
}

bool FlashPlayer::LoadMovie(const std::wstring& fileName, Brantle::FileSpec& spec)
{
    const std::string name = Brantle::ToUtf8(fileName);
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
    if (!SwfHeader::Parse(bytes.data(), count, m_header, &error))
    {
        BRANTLE_LOG("FlashPlayer: movie \"%s\" cannot be played: %s\n", name.c_str(), error.c_str());
        return false;
    }
    BRANTLE_LOG("FlashPlayer: playing \"%s\": %u frames at %.2f fps, %.3f s\n", name.c_str(),
                static_cast<unsigned>(m_header.GetFrameCount()), m_header.GetFrameRate(),
                m_header.GetDurationMilliseconds() / 1000.0);
    return true;
}

bool FlashPlayer::IsPlaying() const
{
    if (!m_playing || !m_hasMovie)
        return false;
    const std::uint32_t elapsed = m_clock->GetMilliseconds() - m_startTime;
    return elapsed < m_header.GetDurationMilliseconds();
}

void FlashPlayer::Stop()
{
    if (m_window && m_coveringWindow)
    {
        m_window->RemoveCover(this);
        m_window->AllowRedraw();
    }
    m_coveringWindow = false;
    m_playing = false;
}

Brantle::ColorF FlashPlayer::GetCoverColor() const
{
    if (!m_hasMovie)
        return Brantle::ColorF(0.0f, 0.0f, 0.0f, 1.0f);
    const std::uint32_t rgb = m_header.GetBackgroundColor();
    return Brantle::ColorF(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                           static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                           static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
}
} // namespace Quillbeck
