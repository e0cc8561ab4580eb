/*
 * Lets one thread decode a picture while others asking for the same one wait and take a copy. A
 * process-wide table, guarded by one mutex and one condition variable, maps a file system and
 * case-folded name to the record of the decode in progress. The decoding thread registers its
 * record, decodes without the lock, then publishes its result, removes the key and waits until
 * every waiter has finished copying. A waiter that wants the other mask, or finds a null result,
 * loops: it either waits for the next decode of that key or becomes the decoder itself.
 */
#include "Graphics/ImageDecodes.h"

#include "Graphics/Image.h"

#include <condition_variable>
#include <cstring>
#include <cwctype>
#include <map>
#include <mutex>
#include <utility>

namespace Brantle::Graphics
{
namespace
{
struct Decoding
{
    bool wantMask = false;
    bool done = false;
    const Image* result = nullptr; // kept by its owner until no taker is left
    // Threads holding this record that have not finished with its result; the owner does not
    // return until it drops to zero.
    int takers = 0;
};

struct Decodes
{
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::pair<const IFileSystem*, std::wstring>, std::shared_ptr<Decoding>> running;
    // Threads now blocked on another's decode, reported by Waiting.
    int waiting = 0;
};

Decodes& TheDecodes()
{
    static Decodes decodes;
    return decodes;
}

std::unique_ptr<Image> CopyOf(const Image& image)
{
    // Counted in size_t so width * height cannot overflow int; a zero-sized image copies no
    // pixels.
    const std::size_t count = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    auto pixels = std::make_unique<std::uint32_t[]>(count);
    if (count > 0)
        std::memcpy(pixels.get(), image.GetPixels(), count * sizeof(std::uint32_t));
    return std::make_unique<Image>(std::move(pixels), image.GetWidth(), image.GetHeight(), image.HasAlpha(),
                                   image.HasKeyedAlpha());
}
} // namespace

std::unique_ptr<Image> ImageDecodes::Decode(const IFileSystem* files, const std::wstring& name, bool wantMask,
                                            const Decoder& decode)
{
    Decodes& decodes = TheDecodes();
    // The file systems find names ignoring case: so does this.
    std::wstring folded = name;
    for (wchar_t& c : folded)
        c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    const auto key = std::make_pair(files, std::move(folded));
    std::unique_lock lock(decodes.mutex);
    // Looks the key up again after each wait, because the finished entry has been erased and
    // another thread may already have registered a new decode.
    for (auto at = decodes.running.find(key); at != decodes.running.end(); at = decodes.running.find(key))
    {
        const std::shared_ptr<Decoding> other = at->second;
        const bool same = other->wantMask == wantMask;
        // Registered before waiting, so the owner's finish blocks until this thread is done
        // reading its result.
        ++other->takers;
        ++decodes.waiting;
        decodes.changed.wait(lock, [&] { return other->done; });
        --decodes.waiting;
        std::unique_ptr<Image> copy;
        if (same && other->result)
        {
            // The owner keeps its picture unchanged until every taker is done.
            lock.unlock();
            try
            {
                copy = CopyOf(*other->result);
            }
            catch (...)
            {
                // The lock is retaken before giving up the reference, so the owner is released
                // even when the copy throws.
                lock.lock();
                --other->takers;
                decodes.changed.notify_all();
                throw;
            }
            lock.lock();
        }
        --other->takers;
        decodes.changed.notify_all();
        if (copy)
            return copy;
    }

    const auto mine = std::make_shared<Decoding>();
    mine->wantMask = wantMask;
    decodes.running.emplace(key, mine);
    lock.unlock();
    std::unique_ptr<Image> image;
    // Runs on success and on exception, then waits for the takers. A null result then sends
    // waiters to decode themselves. The image stays owned by this thread's unique_ptr while they
    // copy it.
    auto finish = [&]
    {
        lock.lock();
        mine->result = image.get();
        mine->done = true;
        decodes.running.erase(key);
        decodes.changed.notify_all();
        decodes.changed.wait(lock, [&] { return mine->takers == 0; });
    };
    try
    {
        image = decode();
    }
    catch (...)
    {
        finish();
        throw;
    }
    finish();
    return image;
}

int ImageDecodes::Waiting()
{
    Decodes& decodes = TheDecodes();
    std::lock_guard lock(decodes.mutex);
    // Read under the lock so the count is consistent with the table.
    return decodes.waiting;
}
} // namespace Brantle::Graphics
