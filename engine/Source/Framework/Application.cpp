#include "Framework/Application.h"

#include "Audio/BASSSoundManager.h"
#include "Audio/SoundListResourceFactory.h"
#include "Audio/SoundResourceFactory.h"
#include "Base/EngineError.h"
#include "Base/InternedName.h"
#include "Base/Log.h"
#include "Base/Random.h"
#include "Base/RandomNumberStream.h"
#include "Base/TextConversion.h"
#include "Framework/Controls/LayoutResourceFactory.h"
#include "Framework/Window.h"
#include "Graphics/FilmStripResourceFactory.h"
#include "Graphics/FontResourceFactory.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Graphics/ImageResourceFactory.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Platform/Clock.h"
#include "Platform/DisplayConnection.h"
#include "Platform/ExecutableVersion.h"
#include "Platform/FileSystem.h"
#include "Platform/Folders.h"
#include "Platform/HeapMemory.h"
#include "Platform/IFileSystem.h"
#include "Platform/INativeWindow.h"
#include "Platform/InstanceLock.h"
#include "Platform/MessageBox.h"
#include "Platform/PrivateFile.h"
#include "Platform/SystemClock.h"
#include "Resources/ResourceManager.h"
#include "Resources/UserAccounts.h"
#include "Resources/ValueResourceFactories.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <stdexcept>
#include <system_error>

namespace Brantle
{
namespace
{
Application* s_instance = nullptr;

// A frame is forced when none was drawn for this long while updates ran.
constexpr std::uint32_t ForcedFrameMs = 200;
// The backlog of update steps caught up in one pass.
constexpr std::uint32_t MaxCatchUpSteps = 5;
// While inactive the loop wakes this often to answer raise requests.
constexpr std::uint32_t IdleWakeMs = 100;
// How long a copy that finds the lock held waits for the holder's answer.
constexpr std::uint32_t HolderAnswerWaitMs = 5000;

// The millisecond clock wraps after 49.7 days: compare times by their difference.
bool IsBefore(std::uint32_t earlier, std::uint32_t later)
{
    return static_cast<std::int32_t>(later - earlier) > 0;
}

std::filesystem::path ToPath(const std::wstring& text)
{
    return std::filesystem::path(ToUtf8(text));
}

std::wstring ToWide(const std::filesystem::path& path)
{
    return FromUtf8(path.native());
}

std::wstring Combine(const std::filesystem::path& folder, const wchar_t* file)
{
    if (!file || !*file)
        return ToWide(folder);
    return ToWide(folder / ToPath(file));
}

// One "%d" of the C library's scanner: blanks, a sign, at least one digit.
bool ScanInt(const std::wstring& text, std::size_t& i, int& value)
{
    while (i < text.size() && std::iswspace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    if (i >= text.size() || text[i] < L'0' || text[i] > L'9')
        return false;
    long long number = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
    {
        number = number * 10 + (text[i] - L'0');
        if (number > static_cast<long long>(INT_MAX) + 1)
            return false; // out of range: not a version we can show
    }
    number = negative ? -number : number;
    if (number > INT_MAX || number < INT_MIN)
        return false;
    value = static_cast<int>(number);
    return true;
}
} // namespace

Application::Application() : m_clock(&Platform::SystemClock::Get())
{
    Log::Get(); // the log must outlive the application, so it is made first
    // Until CanStart knows whether this copy owns LOG.TXT.
    static const bool held = (Log::Hold(), true);
    (void)held;
    SetUpdateRate(50.0f);
    if (s_instance)
        throw engine_error(__FILE__, __LINE__, "More than one instance of Application exists.");
    s_instance = this;
    ReadVersionInfo();
}

Application::~Application()
{
    m_window.reset();
    m_instanceLock.reset();
    m_fileSystem.reset();
    // A dangling instance pointer would outlive us otherwise.
    if (s_instance == this)
    {
        Platform::SetLostDisplayHook(nullptr);
        s_instance = nullptr;
    }
}

Application* Application::GetInstance()
{
    if (!s_instance)
        throw std::runtime_error("Application instance was not created.");
    return s_instance;
}

Window* Application::GetWindow()
{
    return GetInstance()->m_window.get();
}

IFileSystem* Application::GetFileSystem()
{
    return GetInstance()->m_fileSystem.get();
}

void Application::ReadVersionInfo()
{
    Platform::ExecutableVersion version;
    if (!Platform::ReadExecutableVersion(version))
        return;
    if (!version.productVersion.empty())
        m_version = FormatProductVersion(version.productVersion);
    if (!version.productName.empty())
        m_title = version.productName;
    if (!version.companyName.empty())
        m_company = version.companyName;
}

std::wstring Application::FormatProductVersion(const std::wstring& text)
{
    // The format "%d, %d, %d, %d": each "," must follow its number directly,
    // each blank in the format skips any blanks.
    int parts[4];
    std::size_t i = 0;
    for (int k = 0; k < 4; ++k)
    {
        if (k > 0)
        {
            if (i >= text.size() || text[i] != L',')
                return text;
            ++i;
        }
        if (!ScanInt(text, i, parts[k]))
            return text;
    }
    return std::to_wstring(parts[0]) + L"." + std::to_wstring(parts[1]) + L"." + std::to_wstring(parts[2]);
}

void Application::FilterFolderName(std::wstring& name)
{
    std::wstring kept;
    for (wchar_t c : name)
    {
        const bool asciiKept = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
                               (c >= L'0' && c <= L'9') || c == L' ' || c == L'\'';
        if (asciiKept || static_cast<std::uint32_t>(c) > 0x7F)
            kept += c;
    }
    name = kept;
}

bool Application::CanStart()
{
    const bool another = IsAnotherInstanceRunning();
    // A copy that does not start may share the folder of the copy that holds
    // the lock: starting LOG.TXT afresh would cut that copy's log, and
    // appending would be overwritten by its writes. Its reason goes to stderr.
    if (another)
        Log::UseStandardError();
    else
        OpenLogFile(true);
    return !another;
}

void Application::OpenLogFile(bool afresh)
{
    // A relative name: Init makes the executable's folder current only later.
    constexpr char name[] = "LOG.TXT";
    if (std::FILE* file =
            afresh ? Platform::OpenPrivateFileForWrite(name) : Platform::OpenPrivateFileForAppend(name))
    {
        Log::SetFile(file);
        return;
    }
    // Nothing is dropped, the held start-up messages included.
    Log::UseStandardError();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    BRANTLE_LOG("Application: %s cannot be written, the log goes to stderr\n", (folder / name).c_str());
}

bool Application::IsAnotherInstanceRunning()
{
    std::filesystem::path folder = Platform::GetRuntimeFolder();
    if (folder.empty())
        folder = GetUserDataFolder() / "Instance";
    m_broughtRunningCopyForward = false;
    m_instanceLock = std::make_unique<Platform::InstanceLock>(folder, ToUtf8(m_title + m_version));
    // This copy holds the lock now, or no lock is to be had (no private folder
    // for it) and the copy starts without one.
    if (!m_instanceLock->IsHeldByAnother())
        return false;
    switch (m_instanceLock->AskHolderToComeForward(*m_clock, HolderAnswerWaitMs))
    {
    case Platform::InstanceLock::HolderAnswer::CameForward:
        BRANTLE_LOG("Application: another copy is running; it was asked to come forward\n");
        m_broughtRunningCopyForward = true;
        return true;
    case Platform::InstanceLock::HolderAnswer::Ended:
        BRANTLE_LOG("Application: the copy that ran ended without answering; this copy starts\n");
        return false;
    case Platform::InstanceLock::HolderAnswer::Silent:
        break;
    }
    // Never run beside a holder: both copies would write the same saves.
    BRANTLE_LOG(
        "Application: another copy holds %s but did not answer within %u s; this copy does not start\n",
        m_instanceLock->GetLockPath().c_str(), HolderAnswerWaitMs / 1000);
    return true;
}

void Application::Init(const std::wstring& commandLine)
{
    m_state = StateInit;
    Platform::KeepLargeBlocksMapped();
    BRANTLE_LOG("Application - %s - %s - Version %s\n", ToUtf8(m_company).c_str(), ToUtf8(m_title).c_str(),
                ToUtf8(m_version).c_str());
    Platform::SetCurrentFolder(GetExeFolder());
    SetCommandLine(commandLine);
    m_cheat = HasSwitch(L"cheat");
    m_no3D = HasSwitch(L"no3d");

    // This platform has one application-data folder per user, so the shared
    // kind and the user's kind both lie in it.
    Platform::FileSystemRoots roots;
    roots.executableFolder = GetExePath();
    roots.sharedDataFolder = GetUserDataPath();
    roots.userDataFolder = GetUserDataPath();
    m_fileSystem = std::make_unique<Platform::FileSystem>(roots);
    m_fileSystem->Init();

    if (m_randomSeed)
    {
        SeedRandom(*m_randomSeed);
        InitRandomNumberStreams(static_cast<int>(*m_randomSeed));
    }
    else
    {
        SeedRandom(static_cast<unsigned int>(Platform::GetCalendarSeconds()));
        InitRandomNumberStreams();
    }
    InitUserAccounts();
    RegisterResourceFactories();
    InitWindow();
    // The monotonic clock is exact to a millisecond already: no timer resolution to raise.
}

void Application::RegisterResourceFactories()
{
    // Element factories in their registration order, ahead of the value and
    // array elements.
    ResourceManager* manager = ResourceManager::Instance();
    manager->SetFileSystem(m_fileSystem.get());
    manager->RegisterFactory(L"image", new Graphics::ImageResourceFactory);
    manager->RegisterFactory(L"imagelist", new Graphics::ImageListResourceFactory);
    manager->RegisterFactory(L"filmstrip", new Graphics::FilmStripResourceFactory);
    manager->RegisterFactory(L"layout", new LayoutResourceFactory);
    manager->RegisterFactory(L"font", new Graphics::FontResourceFactory);
    manager->RegisterFactory(L"truetype", new Graphics::TrueTypeFontResourceFactory);
    manager->RegisterFactory(L"sound", new SoundResourceFactory);
    manager->RegisterFactory(L"soundlist", new SoundListResourceFactory);
    RegisterValueResourceFactories(*manager);
}

void Application::InitWindow()
{
    Platform::SetLostDisplayHook(&Application::OnLostDisplay);
    m_window.reset(CreateWindow());
    if (!m_window)
        throw engine_error(__FILE__, __LINE__, "CreateWindow returned no window.");
    m_window->Create();
    m_window->Show();
}

void Application::OnLostDisplay()
{
    if (s_instance && s_instance->m_window)
        s_instance->m_window->OnQuit();
}

bool Application::CheckScreen()
{
    int width = 0;
    int height = 0;
    m_window->GetHandle()->GetScreenSize(width, height);
    if (width >= m_window->GetWidth() && height >= m_window->GetHeight())
        return true;
    Platform::ShowMessageBox(ToUtf8(m_title),
                             "This application must be run on a screen that is at least 800x600.",
                             Platform::MessageBoxIcon::Error);
    return false;
}

int Application::Run()
{
    m_state = StateRun;
    ResetTimers();
    Platform::INativeWindow* handle = m_window->GetHandle();
    for (;;)
    {
        OnLoopIteration();
        Platform::WindowEvent event;
        if (handle->PollEvent(event))
        {
            if (!HandleEvent(event))
                return 0;
            continue;
        }
        // Only with no event waiting: a quit already queued (a signal) ends
        // the loop before a raise request is answered, so the asking copy
        // waits for the lock instead of ending too.
        ServiceRaiseRequests();
        if (m_window->IsActive())
            Tick();
        else if (m_repaintRequested)
            m_window->Draw();
        else
        {
            handle->WaitEvent(IdleWakeMs);
            ResetTimers();
        }
    }
}

bool Application::HandleEvent(const Platform::WindowEvent& event)
{
    if (event.type == Platform::WindowEvent::Type::Quit)
    {
        // After a close the screens were told; a quit while the window
        // stands came from outside (a signal) and tells them now.
        m_window->OnQuit();
        return false;
    }
    m_window->WndProc(event);
    return true;
}

void Application::ServiceRaiseRequests()
{
    if (m_instanceLock && m_instanceLock->TakeRaiseRequest() && m_window)
    {
        BRANTLE_LOG("Application: another copy was started, bringing the window to the front\n");
        m_window->GetHandle()->Raise();
    }
}

void Application::Shutdown()
{
    m_state = StateShutdown;
    m_window.reset();
    // Sound stops before the resources go, so no end-of-sound callback replays
    // a sound while its data is freed.
    BASSSoundManager::Shutdown();
    ResourceManager::Destroy();
    ShutdownUserAccounts();
    ShutdownRandomNumberStreams();
    if (m_fileSystem)
    {
        m_fileSystem->Shutdown();
        m_fileSystem.reset();
    }
    if (!m_keepInternedNames)
        InternedNameTable::Destroy();
    BRANTLE_LOG("Application: shut down\n");
    // A copy that starts once the lock is free starts LOG.TXT afresh: this
    // copy's log must be whole and closed by then.
    Log::Close();
    m_instanceLock.reset();
}

void Application::SetUpdateRate(float hz)
{
    if (!std::isfinite(hz) || hz <= 0.0f)
        throw engine_error(__FILE__, __LINE__, "The update rate must be a positive number.");
    m_updateRate = hz;
    m_updateStep = 1.0f / hz;
    // An interval of 0 would make the catch-up loop endless.
    const float interval = 1000.0f / hz;
    m_updateInterval = interval < 1.0f ? 1u : static_cast<std::uint32_t>(std::min(interval, 3600000.0f));
}

void Application::SetClock(Platform::IClock* clock)
{
    m_clock = clock ? clock : &Platform::SystemClock::Get();
}

void Application::ResetTimers()
{
    const std::uint32_t now = m_clock->GetMilliseconds();
    m_lastDrawTime = now;
    m_lastUpdateTime = now - m_updateInterval;
}

void Application::Tick()
{
    const std::uint32_t now = m_clock->GetMilliseconds();
    std::uint32_t sinceUpdate = now - m_lastUpdateTime;
    const std::uint32_t sinceDraw = now - m_lastDrawTime;

    const bool frameOverdue = sinceDraw > ForcedFrameMs && !IsBefore(m_lastUpdateTime, m_lastDrawTime);
    if (sinceUpdate < m_updateInterval || frameOverdue)
    {
        if (!IsBefore(m_lastDrawTime, now))
            return;
        m_window->Draw();
        m_dpsAverage =
            (m_dpsAverage * 50.0f + static_cast<float>(1.0 / ((now - m_lastDrawTime) / 1000.0))) / 51.0f;
        m_lastDrawTime = now;
        const std::uint32_t sinceUpdateNow = m_clock->GetMilliseconds() - m_lastUpdateTime;
        if (sinceUpdateNow < m_updateInterval)
            m_clock->Sleep(m_updateInterval - sinceUpdateNow);
        return;
    }

    sinceUpdate = std::min(sinceUpdate, MaxCatchUpSteps * m_updateInterval);
    while (sinceUpdate >= m_updateInterval)
    {
        m_window->Update(m_updateStep);
        sinceUpdate -= m_updateInterval;
    }
    m_upsAverage =
        (m_upsAverage * 50.0f + static_cast<float>(1.0 / ((now - m_lastUpdateTime) / 1000.0))) / 51.0f;
    m_lastUpdateTime = now - sinceUpdate;
}

bool Application::HasSwitch(const std::wstring& name) const
{
    return m_commandLine.find(L"-" + name) != std::wstring::npos ||
           m_commandLine.find(L"/" + name) != std::wstring::npos;
}

std::filesystem::path Application::GetExeFolder()
{
    if (m_exeFolder.empty())
        m_exeFolder = Platform::GetExecutableFolder();
    return m_exeFolder;
}

std::filesystem::path Application::GetUserDataFolder()
{
    if (m_userDataFolder.empty())
    {
        std::wstring company = m_company;
        std::wstring title = m_title;
        FilterFolderName(company);
        FilterFolderName(title);
        std::filesystem::path root = Platform::GetUserDataRoot();
        Platform::CreateFolders(root);
        m_userDataFolder = root / ToPath(company) / ToPath(title);
        Platform::CreateFolders(m_userDataFolder);
    }
    return m_userDataFolder;
}

std::wstring Application::GetExePath(const wchar_t* file)
{
    return Combine(GetExeFolder(), file);
}

std::wstring Application::GetUserDataPath(const wchar_t* file)
{
    return Combine(GetUserDataFolder(), file);
}

void InitUserAccounts()
{
    InitUserAccounts(Application::GetInstance()->GetUserDataPath());
}
} // namespace Brantle
