/*
 * Runs ResourceManager::Load for each group on a std::thread, sharing progress, completion and
 * error state with the polling thread through the object's members. Start allows a single use. Run
 * writes m_failed and m_errorText before its release store to m_finished. The destructor joins the
 * thread.
 */
#include "Resources/ResourceLoadThread.h"

#include "Resources/IResourceLoadProgress.h"
#include "Resources/ResourceManager.h"

#include "Platform/QuitSignalsBlockedScope.h"

#include <exception>
#include <stdexcept>

namespace Brantle
{
namespace
{
// Publishes the fraction to the polling thread; a load from here is never cancelled.
class AtomicLoadProgress final : public IResourceLoadProgress
{
public:
    explicit AtomicLoadProgress(std::atomic<float>& target) : m_target(target) {}
    void SetProgress(float fraction) override { m_target.store(fraction, std::memory_order_relaxed); }
    bool IsCancelled() override { return false; }

private:
    std::atomic<float>& m_target;
};
} // namespace

ResourceLoadThread::~ResourceLoadThread()
{
    Join();
}

void ResourceLoadThread::Start(std::vector<Group> groups, ResourceManager* manager)
{
    // IsFinished also covers a thread already joined, so each object serves one load only.
    if (m_thread.joinable() || IsFinished())
        throw std::logic_error("ResourceLoadThread: a load was already started");
    if (!manager)
        manager = ResourceManager::Instance();
    // A new thread starts with its creator's signal mask, so the worker keeps whatever mask this
    // scope holds while std::thread is constructed.
    const Platform::QuitSignalsBlockedScope mainThreadSignals;
    m_thread = std::thread(&ResourceLoadThread::Run, this, std::move(groups), manager);
}

void ResourceLoadThread::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void ResourceLoadThread::Run(std::vector<Group> groups, ResourceManager* manager)
{
    AtomicLoadProgress progress(m_progress);
    try
    {
        for (const Group& group : groups)
            manager->Load(group.name.c_str(), group.reportsProgress ? &progress : nullptr);
        // Reached only when no group threw; after an exception the progress stays at the last
        // fraction reported.
        m_progress.store(1.0f, std::memory_order_relaxed);
    }
    catch (const std::exception& error)
    {
        m_failed = true;
        m_errorText = error.what();
    }
    catch (...)
    {
        m_failed = true;
        m_errorText = "unknown error";
    }
    // The release store pairs with the acquire in IsFinished, so a reader that sees true also sees
    // m_failed and m_errorText.
    m_finished.store(true, std::memory_order_release);
}
} // namespace Brantle
