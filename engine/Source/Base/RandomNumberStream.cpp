/*
 * Three process-wide containers work together: a map from id to stream that does not own its
 * streams, a stack whose top is the current stream, and an array that owns the three start-up
 * streams. Init creates those streams, registers them under ids 0 to 2 and pushes stream 0.
 * Shutdown unregisters only the ids that still point at a start-up stream, clears the stack, then
 * destroys the streams.
 */
#include "Base/RandomNumberStream.h"

#include "Base/BoostRandomNumberStream.h"

#include <array>
#include <ctime>
#include <map>
#include <vector>

namespace Brantle
{
namespace
{
// Function-local statics are created on first use, so calls made before start-up has run still
// find valid containers.
std::map<int, IRandomNumberStream*>& Registry()
{
    static std::map<int, IRandomNumberStream*> registry;
    return registry;
}

std::vector<IRandomNumberStream*>& Stack()
{
    static std::vector<IRandomNumberStream*> stack;
    return stack;
}

// The streams made at start-up, owned here until shutdown.
std::array<std::unique_ptr<IRandomNumberStream>, 3>& StartupStreams()
{
    static std::array<std::unique_ptr<IRandomNumberStream>, 3> streams;
    return streams;
}
} // namespace

std::unique_ptr<IRandomNumberStream> CreateRandomNumberStream(int seed)
{
    return std::make_unique<BoostRandomNumberStream>(seed);
}

void RegisterRandomNumberStream(int id, IRandomNumberStream* stream)
{
    // operator[] inserts or overwrites, so a second registration under an id silently replaces the
    // first.
    Registry()[id] = stream;
}

IRandomNumberStream* UnregisterRandomNumberStream(int id)
{
    auto& registry = Registry();
    auto it = registry.find(id);
    if (it == registry.end())
        return nullptr;
    IRandomNumberStream* stream = it->second;
    registry.erase(it);
    return stream;
}

IRandomNumberStream* FindRandomNumberStream(int id)
{
    const auto& registry = Registry();
    auto it = registry.find(id);
    return it == registry.end() ? nullptr : it->second;
}

void PushRandomNumberStream(IRandomNumberStream* stream)
{
    Stack().push_back(stream);
}

void PushRandomNumberStreamById(int id)
{
    // An unknown id pushes null, so CurrentRandomNumberStream can return null even when the stack
    // is not empty.
    PushRandomNumberStream(FindRandomNumberStream(id));
}

void PopRandomNumberStream()
{
    if (!Stack().empty())
        Stack().pop_back();
}

IRandomNumberStream* CurrentRandomNumberStream()
{
    return Stack().empty() ? nullptr : Stack().back();
}

void InitRandomNumberStreams()
{
    // The calendar time is narrowed to int seconds, and all three streams share that seed.
    InitRandomNumberStreams(static_cast<int>(std::time(nullptr)));
}

void InitRandomNumberStreams(int seed)
{
    auto& streams = StartupStreams();
    for (int id = 0; id < static_cast<int>(streams.size()); ++id)
    {
        streams[id] = CreateRandomNumberStream(seed);
        RegisterRandomNumberStream(id, streams[id].get());
    }
    // This only reserves capacity; the stack still grows past 32 entries when needed.
    Stack().reserve(32);
    PushRandomNumberStreamById(0);
}

void ShutdownRandomNumberStreams()
{
    auto& streams = StartupStreams();
    for (int id = 0; id < static_cast<int>(streams.size()); ++id)
    {
        // An id re-registered to another stream is left alone, and that stream is not deleted
        // here.
        if (FindRandomNumberStream(id) == streams[id].get())
            UnregisterRandomNumberStream(id);
    }
    // Nothing may point at the streams once they are gone.
    Stack().clear();
    for (auto& stream : streams)
        stream.reset();
}
} // namespace Brantle
