// Loads resource groups on a worker thread while the UI thread keeps running
// (the loading screen). The UI thread polls IsFinished and GetProgress without
// waiting; while the thread runs it must not load, unload or look up resources.
//
//   ResourceLoadThread loader;
//   loader.Start({{L"resources-generic", false}, {L"Game", true}});
//   ... each frame: show loader.GetProgress(); when loader.IsFinished():
//       if (loader.HasFailed()) report loader.GetErrorText();
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace Brantle
{
class ResourceManager;

class ResourceLoadThread
{
public:
    struct Group
    {
        std::wstring name;
        bool reportsProgress = false; // the group whose load the progress follows
    };

    ResourceLoadThread() = default;
    // Waits for a running thread.
    ~ResourceLoadThread();
    ResourceLoadThread(const ResourceLoadThread&) = delete;
    ResourceLoadThread& operator=(const ResourceLoadThread&) = delete;

    // Starts loading the groups in order into manager (the process-wide one
    // when null). The progress is 1.0 once every group is loaded. Every
    // exception is caught on the thread: its text (what(), or "unknown error"
    // for anything that is not a std::exception) is kept and the load stops.
    // Throws std::logic_error when a load was already started.
    void Start(std::vector<Group> groups, ResourceManager* manager = nullptr);

    // True once the thread has done its work; never blocks.
    bool IsFinished() const { return m_finished.load(std::memory_order_acquire); }
    // Waits for the thread to end.
    void Join();

    float GetProgress() const { return m_progress.load(std::memory_order_relaxed); }
    // Only meaningful once IsFinished() is true.
    bool HasFailed() const { return IsFinished() && m_failed; }
    const std::string& GetErrorText() const { return m_errorText; }

private:
    void Run(std::vector<Group> groups, ResourceManager* manager);

    std::thread m_thread;
    std::atomic<float> m_progress{0.0f};
    std::atomic<bool> m_finished{false};
    // Written by the thread before m_finished is set, read after.
    bool m_failed = false;
    std::string m_errorText;
};
} // namespace Brantle
