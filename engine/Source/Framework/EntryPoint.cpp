#include "Framework/EntryPoint.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/Application.h"
#include "Framework/ScreenSaver.h"
#include "Platform/MessageBox.h"
#include "Platform/ProcessSignals.h"

#include <exception>

namespace Brantle
{
namespace
{
constexpr char ErrorCaption[] = "Brantle 2DEngine Library";

void ReportEngineError(const engine_error& error)
{
    BRANTLE_LOG("Unhandled Exception!\n");
    BRANTLE_LOG("\tFile:\t%s\n", error.GetFile());
    BRANTLE_LOG("\tLine:\t%d\n", error.GetLine());
    BRANTLE_LOG("\tMessage:\t%s\n", error.what());
    Log::Flush();
    const std::string text = std::string("Unhandled Exception!\n\nFile:\t") + error.GetFile() + "\nLine:\t" +
                             std::to_string(error.GetLine()) + "\n\n" + error.what();
    Platform::ShowMessageBox(ErrorCaption, text, Platform::MessageBoxIcon::Error);
}

void ReportError(const std::exception& error)
{
    BRANTLE_LOG("Unhandled Exception!\n");
    BRANTLE_LOG("\tMessage:\t%s\n", error.what());
    Log::Flush();
    Platform::ShowMessageBox(ErrorCaption, std::string("Unhandled Exception\n\nMessage:\n") + error.what(),
                             Platform::MessageBoxIcon::Error);
}

// After an error the program still ends in the normal order (screens, window,
// display, profiles), so that nothing is left for the static destructors to
// tear down around what is already gone. A failed Shutdown is not run again
// whole: the engine's own steps release what is left.
void ShutDownAfterError(Application& application, bool shutdownFailed)
{
    try
    {
        if (shutdownFailed)
            application.Application::Shutdown();
        else
            application.Shutdown();
        return;
    }
    catch (const engine_error& error)
    {
        ReportEngineError(error);
    }
    catch (const std::exception& error)
    {
        ReportError(error);
    }
    if (!shutdownFailed)
        ShutDownAfterError(application, true);
}

void ShowScreenSaverMessage(const Application& application, const wchar_t* what)
{
    // The parent window number of the switch has no meaning on this platform.
    const std::string title = ToUtf8(application.GetTitle());
    Platform::ShowMessageBox(title, "The " + title + " screen saver " + ToUtf8(what),
                             Platform::MessageBoxIcon::Information);
}
} // namespace

std::wstring JoinArguments(const std::vector<std::wstring>& arguments)
{
    std::wstring line;
    for (const std::wstring& argument : arguments)
    {
        if (!line.empty())
            line += L' ';
        line += argument;
    }
    return line;
}

int EngineMain(int argc, char** argv)
{
    // Messages still held when the program ends (it stopped before it knew
    // where its log goes) are not lost.
    struct HeldLogRelease
    {
        ~HeldLogRelease() { Log::ReleaseHeld(); }
    } heldLogRelease;
    // Once the terminal is gone, what the log writes to stderr may go into a
    // pipe nobody reads: the game ends through its loop, never by that write.
    Platform::IgnoreBrokenPipes();
    Application* application = nullptr;
    bool shutDown = false;
    try
    {
        application = Application::GetInstance();
        std::vector<std::wstring> arguments;
        for (int i = 1; i < argc; ++i)
            arguments.push_back(FromUtf8(argv[i]));
        ParseScreenSaverCommandLine(arguments);
        switch (GetScreenSaverMode())
        {
        case ScreenSaverConfigure:
            Application::OpenLogFile(false);
            ShowScreenSaverMessage(*application, L"does not have any options.");
            return ExitSuccess;
        case ScreenSaverChangePassword:
            Application::OpenLogFile(false);
            ShowScreenSaverMessage(*application, L"does not support passwords.");
            return ExitSuccess;
        case ScreenSaverPreview:
            return ExitSuccess;
        default:
            break;
        }
        int status = ExitSuccess;
        if (application->CanStart())
        {
            application->Init(JoinArguments(arguments));
            if (application->CheckScreen())
                application->Run();
            else
                status = ExitFailure;
        }
        else if (!application->BroughtRunningCopyForward())
            status = ExitNotStarted;
        shutDown = true;
        application->Shutdown();
        return status;
    }
    catch (const engine_error& error)
    {
        ReportEngineError(error);
    }
    catch (const std::exception& error)
    {
        ReportError(error);
    }
    if (application)
        ShutDownAfterError(*application, shutDown);
    return ExitFailure;
}
} // namespace Brantle
