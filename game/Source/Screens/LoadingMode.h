// The loading screen after the intro movie: a small scene (the sleeping
// shopping helper, the loading circle and flag) while a worker thread loads
// "resources-generic", "Sounds", "WildResources" and "Game". The text
// "loadingtext.Loading" fills letter by letter with the progress of "Game".
// Once the worker has ended and the screen has been up for MinimumSeconds it
// replaces itself with the main menu (and pushes the new-profile dialog over
// it for a profile made in this run); a failed load is thrown on the UI thread
// as std::runtime_error "Uncaught exception in LoadingThread: \"<message>\"".
//
// The worker shares only atomics with the UI thread (ResourceLoadThread); the
// UI thread loads nothing while it runs. The sprite types the worker builds
// register with this screen. Exit (and the destructor) wait for the worker
// before anything is unloaded, so a close in the middle of the load is clean.
#pragma once

#include "Foundation/SpriteTypeRegistrationScope.h"

#include "Framework/ApplicationMode.h"
#include "Resources/ResourceLoadThread.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillbeck
{
class LoadingMode : public Brantle::ApplicationMode
{
public:
    static constexpr float MinimumSeconds = 3.0f;
    static constexpr const char* LayoutName = "Loading";

    // The groups the worker loads, in order; the last one reports progress.
    static std::vector<Brantle::ResourceLoadThread::Group> WorkerGroups();

    LoadingMode();
    ~LoadingMode() override;

    // Throws the worker's error as above once it has ended and the minimum
    // time has passed.
    void Update(float dt) override;
    // Throws the load errors of "resources-initial" and "Loading", and
    // engine_error when the layout lacks an object the screen changes.
    void Enter() override;
    void Exit() override;

    // The number of characters of text shown filled at progress (0 to 1).
    static int FilledCharacters(const std::wstring& text, float progress);

    float GetProgress() const { return m_loader.GetProgress(); }
    // The worker has done its work (never blocks).
    bool IsWorkerFinished() const { return m_loader.IsFinished(); }
    float GetElapsed() const { return m_elapsed; }

private:
    void BuildScene();
    // Waits for the worker and closes the registration scope.
    void FinishWorker();

    std::wstring m_loadingText;
    Brantle::ResourceLoadThread m_loader;
    std::optional<SpriteTypeRegistrationScope> m_registration;
    bool m_entered = false;
    bool m_switched = false;
    float m_elapsed = 0.0f;
};
} // namespace Quillbeck
