// Work a resource load can do ahead of time on worker threads: decoding the
// files a group names while the loading thread still creates the resources
// before them. Jobs are queued by key in the order they were added; the
// loading thread takes each result by its key when it needs it, waiting for
// a job that is running and running a job that has not started yet itself.
//
// A job must not touch anything but its own inputs, the file system and the
// decoders, and must not log (a failed job gives null, and the loading thread
// then does the work again the usual way, with its messages). A file is open
// only once at a time in this program: whatever reads on the loading thread
// a file that a job may read holds a Pause while it does; a picture a job is
// decoding is never decoded by another thread at the same time, the UI
// thread's first draw included (ImageDecodes). A key added again is done once by the
// workers; its later takes run the job on the taking thread. Results that
// are never taken are dropped with the prefetch. Finished results waiting to
// be taken are kept to MaxWaitingBytes; beyond that the workers wait.
//
//   ResourcePrefetch prefetch(ResourcePrefetch::DefaultThreads());
//   ResourcePrefetch::Scope scope(&prefetch);   // this thread's loads look here
//   prefetch.Add(key, job); ... Take(key) where the resource is created
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Brantle
{
class ResourcePrefetch
{
public:
    struct Result
    {
        std::shared_ptr<void> value; // null: the job failed
        std::size_t bytes = 0;       // what the value holds, for the waiting limit
    };
    using Job = std::function<Result()>;

    static constexpr std::size_t MaxWaitingBytes = 16u << 20;

    // One worker fewer than the machine has cores (the loading thread works
    // too), at least one.
    static unsigned DefaultThreads();

    explicit ResourcePrefetch(unsigned threads);
    // Drops the jobs not started and waits for the running ones.
    ~ResourcePrefetch();
    ResourcePrefetch(const ResourcePrefetch&) = delete;
    ResourcePrefetch& operator=(const ResourcePrefetch&) = delete;

    // Queues job under key (a key already waiting to be taken counts one more take).
    void Add(const std::wstring& key, Job job);
    // The result of the job under key; found false when none is left to
    // take. Never throws what a job throws: that job gives null.
    Result Take(const std::wstring& key, bool& found);

    // While a pause lives, no job runs on the workers (it waits for the
    // running ones to end).
    class Pause
    {
    public:
        explicit Pause(ResourcePrefetch& prefetch);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        ResourcePrefetch& m_prefetch;
    };

    // The prefetch set for the calling thread by a Scope, or null.
    static ResourcePrefetch* Current();

    class Scope
    {
    public:
        explicit Scope(ResourcePrefetch* prefetch);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ResourcePrefetch* m_previous;
    };

private:
    enum class State
    {
        Queued,
        Running,
        Done
    };
    struct Entry
    {
        std::wstring key;
        Job job;
        State state = State::Queued;
        Result result;
        int takes = 1;          // takes left
        bool handedOut = false; // the workers' result went to the first take
    };

    void Work();
    static Result Run(const Job& job);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Every entry not yet taken, in the order added; the workers start them front first.
    std::deque<std::shared_ptr<Entry>> m_queue;
    std::map<std::wstring, std::shared_ptr<Entry>> m_byKey;
    std::size_t m_waitingBytes = 0;
    int m_running = 0;
    int m_paused = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
} // namespace Brantle
