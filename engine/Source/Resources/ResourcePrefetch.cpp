/*
 * Runs load jobs on a pool of worker threads and hands each result to the thread that asks for it
 * by key. Add puts one shared entry both in the ordered queue and in the key map. Workers pick the
 * first Queued entry, run it with the lock released and mark it Done. Take removes the entry from
 * the queue and then runs the job itself, waits for a worker to finish it, or reruns it for a
 * later take. One mutex and one condition variable guard and signal every change: new work,
 * finished jobs, freed bytes, pauses and shutdown.
 */
#include "Resources/ResourcePrefetch.h"

#include <algorithm>

namespace Brantle
{
namespace
{
thread_local ResourcePrefetch* t_current = nullptr;
} // namespace

unsigned ResourcePrefetch::DefaultThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    // Leaves a core for the loading thread: 12 cores give 11, which the clamp cuts to 8; 1 core,
    // or 0 when the count is unknown, gives 1.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u);
}

ResourcePrefetch::ResourcePrefetch(unsigned threads)
{
    // A request for zero threads still starts one worker, so queued jobs are not left to Take
    // alone.
    for (unsigned i = 0; i < std::max(threads, 1u); ++i)
        m_threads.emplace_back(&ResourcePrefetch::Work, this);
}

ResourcePrefetch::~ResourcePrefetch()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that no worker can miss it between its predicate check and its
        // wait. Workers test it first, so jobs not yet started are dropped and only running ones
        // finish.
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void ResourcePrefetch::Add(const std::wstring& key, Job job)
{
    {
        std::lock_guard lock(m_mutex);
        if (const auto at = m_byKey.find(key); at != m_byKey.end())
        {
            // A duplicate key keeps the first job and discards the new one; the entry then needs
            // one more Take before it leaves the map.
            ++at->second->takes;
            return;
        }
        auto entry = std::make_shared<Entry>();
        entry->key = key;
        entry->job = std::move(job);
        m_queue.push_back(entry);
        m_byKey.emplace(key, entry);
    }
    m_changed.notify_one();
}

ResourcePrefetch::Result ResourcePrefetch::Run(const Job& job)
{
    // A job run by the taking thread works as on a worker: a file held by a
    // worker makes it fail, and the usual load that follows pauses them.
    const Scope noPrefetch(nullptr);
    // Any exception becomes a Result with a null value, which callers treat as a failed job.
    try
    {
        return job();
    }
    catch (...)
    {
        return Result{};
    }
}

ResourcePrefetch::Result ResourcePrefetch::Take(const std::wstring& key, bool& found)
{
    std::unique_lock lock(m_mutex);
    const auto at = m_byKey.find(key);
    found = at != m_byKey.end();
    if (!found)
        return Result{};
    const std::shared_ptr<Entry> entry = at->second;
    // The last take removes the key, so a later Add of the same key queues a fresh job; the entry
    // itself lives on through this shared pointer.
    if (--entry->takes == 0)
        m_byKey.erase(at);
    if (entry->state == State::Queued)
    {
        // Not started: this thread does it now rather than wait behind the queue.
        entry->state = State::Done;
        entry->handedOut = true;
        // Marked Done and handed out before the lock is released, so workers never pick it and any
        // remaining take reruns the job instead of waiting.
        m_queue.erase(std::find(m_queue.begin(), m_queue.end(), entry));
        lock.unlock();
        return Run(entry->job);
    }
    // Later takes of a duplicated key run the job again on this thread, because the single stored
    // result already went to the first take.
    if (entry->handedOut)
    {
        lock.unlock();
        return Run(entry->job);
    }
    // The entry is Running or Done here; a worker's notify_all after it sets Done wakes this wait.
    m_changed.wait(lock, [&] { return entry->state == State::Done; });
    entry->handedOut = true;
    // Frees this result's share of the byte limit; the notify_all below lets a worker held at
    // MaxWaitingBytes start again.
    m_waitingBytes -= entry->result.bytes;
    m_queue.erase(std::find(m_queue.begin(), m_queue.end(), entry));
    lock.unlock();
    m_changed.notify_all();
    return std::move(entry->result);
}

ResourcePrefetch::Pause::Pause(ResourcePrefetch& prefetch) : m_prefetch(prefetch)
{
    std::unique_lock lock(m_prefetch.m_mutex);
    ++m_prefetch.m_paused;
    // The pause is counted before waiting, so no worker starts a new job meanwhile; only jobs
    // already running are waited for.
    m_prefetch.m_changed.wait(lock, [&] { return m_prefetch.m_running == 0; });
}

ResourcePrefetch::Pause::~Pause()
{
    {
        std::lock_guard lock(m_prefetch.m_mutex);
        --m_prefetch.m_paused;
    }
    m_prefetch.m_changed.notify_all();
}

void ResourcePrefetch::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        std::shared_ptr<Entry> next;
        m_changed.wait(lock,
                       [&]
                       {
                           if (m_stopping)
                               return true;
                           // Workers hold back while finished, untaken results fill the byte limit
                           // or while any Pause lives.
                           if (m_waitingBytes >= MaxWaitingBytes || m_paused > 0)
                               return false;
                           // Running and Done entries stay in the queue until taken, so the scan
                           // skips them to reach the first Queued one in Add order.
                           const auto queued =
                               std::find_if(m_queue.begin(), m_queue.end(),
                                            [](const auto& e) { return e->state == State::Queued; });
                           if (queued == m_queue.end())
                               return false;
                           next = *queued;
                           return true;
                       });
        if (m_stopping)
            return;
        next->state = State::Running;
        ++m_running;
        lock.unlock();
        Result result = Run(next->job);
        lock.lock();
        --m_running;
        next->result = std::move(result);
        next->state = State::Done;
        // Counted toward the waiting limit until Take subtracts it.
        m_waitingBytes += next->result.bytes;
        m_changed.notify_all();
    }
}

ResourcePrefetch* ResourcePrefetch::Current()
{
    return t_current;
}

// Scopes nest: each restores the one before it, so they must end in reverse order on the thread
// that made them.
ResourcePrefetch::Scope::Scope(ResourcePrefetch* prefetch) : m_previous(t_current)
{
    t_current = prefetch;
}

ResourcePrefetch::Scope::~Scope()
{
    t_current = m_previous;
}
} // namespace Brantle
