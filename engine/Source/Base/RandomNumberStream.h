// Seeded random-number streams. Each stream gives the same sequences for the
// same seed on every platform. A registry maps integer ids to streams, and a
// stack of current streams hands the top one to code that asks for "the"
// stream (stream 0 unless something is pushed).
//
// Start-up calls InitRandomNumberStreams() after seeding the quick generator
// (Base/Random.h); shutdown calls ShutdownRandomNumberStreams(). Not
// thread-safe: UI thread only.
#pragma once

#include <memory>

namespace Brantle
{
class IRandomNumberStream
{
public:
    // The seed the stream was built with.
    virtual int GetSeed() const = 0;
    // Uniform in [0, 2147483647].
    virtual int NextInt() = 0;
    // Uniform in [0, 1); never 1.
    virtual float NextFloat() = 0;
    virtual ~IRandomNumberStream() = default;
};

// A new stream seeded with the seed; its integer and float sequences advance
// independently, each from the freshly seeded state.
std::unique_ptr<IRandomNumberStream> CreateRandomNumberStream(int seed);

// Stores the stream under the id, replacing any earlier entry. The registry
// does not own it; the caller keeps it alive while it is registered.
void RegisterRandomNumberStream(int id, IRandomNumberStream* stream);
// Removes and returns the stream stored under the id, or null.
IRandomNumberStream* UnregisterRandomNumberStream(int id);
// The stream stored under the id, or null.
IRandomNumberStream* FindRandomNumberStream(int id);

void PushRandomNumberStream(IRandomNumberStream* stream);
// Pushes FindRandomNumberStream(id), which may be null.
void PushRandomNumberStreamById(int id);
// Pops the top stream; nothing happens when the stack is empty.
void PopRandomNumberStream();
// The top of the stack, or null when it is empty.
IRandomNumberStream* CurrentRandomNumberStream();

// Creates and registers the streams 0, 1 and 2, each seeded with the calendar
// time in seconds, and makes stream 0 current.
void InitRandomNumberStreams();
// The same with every stream seeded with seed (tests and tools replaying a run).
void InitRandomNumberStreams(int seed);
// Unregisters and deletes the streams InitRandomNumberStreams() made (ids
// that were re-registered to other streams keep them) and empties the stack.
void ShutdownRandomNumberStreams();
} // namespace Brantle
