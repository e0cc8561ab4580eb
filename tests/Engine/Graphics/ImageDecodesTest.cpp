// A picture is decoded by one thread at a time: the start-up worker's threads
// decode a group's pictures while the UI thread decodes a picture it draws
// for the first time, and the same file may be asked for by both. Built with
// ThreadSanitizer as tsan.ImageDecodesTest.* too.
#include "Graphics/ImageDecodes.h"
#include "Engine/Graphics/ImageFileWriters.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePrefetch.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <cwctype>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
constexpr int ShelfSide = 40;

std::vector<std::uint32_t> ShelfPicture()
{
    std::vector<std::uint32_t> argb(ShelfSide * ShelfSide);
    for (int i = 0; i < ShelfSide * ShelfSide; ++i)
        argb[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    return argb;
}

// The picture's file, in whichever case a thread asked for it.
bool IsShelf(const std::wstring& name)
{
    const std::wstring shelf = L"shelf.png";
    return name.size() == shelf.size() &&
           std::equal(name.begin(), name.end(), shelf.begin(),
                      [](wchar_t a, wchar_t b) { return std::towlower(a) == b; });
}

// The first open of the picture holds its stream until a second thread has
// either opened it too or is waiting for its decode: the two asks always
// overlap, and what the second did is counted.
class MeetingFileSystem : public Brantle::Testing::MemoryFileSystem
{
public:
    IStream* Open(FileSpec& spec, int access, int disposition) override
    {
        IStream* stream = MemoryFileSystem::Open(spec, access, disposition);
        if (!stream || !IsShelf(spec.GetFileName()))
            return stream;
        std::unique_lock lock(m_mutex);
        ++m_opens;
        m_mostOpen = std::max(m_mostOpen, ++m_open);
        m_changed.notify_all();
        if (m_opens == 1)
            m_changed.wait_for(lock, std::chrono::seconds(10),
                               [&] { return m_opens > 1 || ImageDecodes::Waiting() > 0; });
        return stream;
    }
    void Close(IStream* stream) override
    {
        {
            std::lock_guard lock(m_mutex);
            --m_open;
        }
        MemoryFileSystem::Close(stream);
    }
    // Wakes the first opener when a thread starts waiting for its decode.
    void Poke() { m_changed.notify_all(); }

    int Opens()
    {
        std::lock_guard lock(m_mutex);
        return m_opens;
    }
    int MostOpen()
    {
        std::lock_guard lock(m_mutex);
        return m_mostOpen;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_opens = 0;
    int m_open = 0;
    int m_mostOpen = 0;
};

void ExpectShelf(const std::unique_ptr<Image>& image, const char* who)
{
    ASSERT_NE(image, nullptr) << who;
    ASSERT_EQ(image->GetWidth(), ShelfSide) << who;
    ASSERT_EQ(image->GetHeight(), ShelfSide) << who;
    const std::vector<std::uint32_t> expected = ShelfPicture();
    EXPECT_EQ(std::memcmp(image->GetPixels(), expected.data(), expected.size() * 4), 0) << who;
    EXPECT_TRUE(image->HasAlpha()) << who;
}

class ImageDecodesTest : public ::testing::Test
{
protected:
    ImageDecodesTest()
    {
        m_files.AddFile(L"Shelf.png", EncodePng(ShelfSide, ShelfSide, ShelfPicture(), PngKind::Rgba8));
        m_previous = ResourceManager::Instance()->GetFileSystem();
        ResourceManager::Instance()->SetFileSystem(&m_files);
    }
    ~ImageDecodesTest() override { ResourceManager::Instance()->SetFileSystem(m_previous); }

    // Pokes the file system while the other thread may be waiting, until done.
    template <typename Work> void WhilePoking(Work work)
    {
        std::atomic<bool> done{false};
        std::thread poker(
            [&]
            {
                while (!done)
                {
                    m_files.Poke();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        work();
        done = true;
        poker.join();
    }

    MeetingFileSystem m_files;
    IFileSystem* m_previous = nullptr;
};

// Two threads ask for the same picture at once (its name written in two
// cases, as the file systems ignore case): one decodes it, the other
// waits and takes a copy of the same pixels.
TEST_F(ImageDecodesTest, TheSamePictureAskedForTwiceAtOnceIsDecodedOnce)
{
    std::unique_ptr<Image> first;
    std::unique_ptr<Image> second;
    WhilePoking(
        [&]
        {
            std::thread other([&] { first = ImageManager::LoadImage(&m_files, L"SHELF", false); });
            second = ImageManager::LoadImage(&m_files, L"Shelf", false);
            other.join();
        });
    ExpectShelf(first, "first");
    ExpectShelf(second, "second");
    EXPECT_NE(first->GetPixels(), second->GetPixels());
    EXPECT_EQ(m_files.Opens(), 1);
    EXPECT_EQ(m_files.MostOpen(), 1);
    EXPECT_EQ(m_files.GetOpenStreams(), 0);
}

// The start-up worker decodes a picture of a group while the UI thread draws
// the same picture for the first time (its pixel source decodes it anew on
// the UI thread, which has no prefetch of its own): never both at once.
TEST_F(ImageDecodesTest, AWorkersDecodeAndTheUiThreadsAreNeverBothAtOnce)
{
    std::unique_ptr<Image> drawn;
    std::unique_ptr<Image> loaded;
    WhilePoking(
        [&]
        {
            ResourcePrefetch prefetch(2);
            ImageManager::QueueDecode(prefetch, L"Shelf", false);
            drawn = ImageManager::LoadImage(L"Shelf", false);
            const ResourcePrefetch::Scope scope(&prefetch);
            loaded = ImageManager::LoadImage(L"Shelf", false);
        });
    ExpectShelf(drawn, "drawn");
    ExpectShelf(loaded, "loaded");
    EXPECT_EQ(m_files.MostOpen(), 1);
    EXPECT_EQ(m_files.GetOpenStreams(), 0);
}

// A waiting thread asking for the picture with its mask does not take the
// plain one: it decodes after it, with the mask.
TEST_F(ImageDecodesTest, AskedWithAnotherMaskThePictureIsDecodedAgainAfterwards)
{
    std::vector<std::uint32_t> grey(ShelfSide * ShelfSide, 0xFF404040u);
    m_files.AddFile(L"Shelf_mask.png", EncodePng(ShelfSide, ShelfSide, grey, PngKind::Grey8));
    std::unique_ptr<Image> plain;
    std::unique_ptr<Image> masked;
    WhilePoking(
        [&]
        {
            std::thread other([&] { plain = ImageManager::LoadImage(&m_files, L"Shelf", false); });
            masked = ImageManager::LoadImage(&m_files, L"Shelf", true);
            other.join();
        });
    ExpectShelf(plain, "plain");
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->GetPixel(3, 3) >> 24, 0x40u);
    EXPECT_EQ(m_files.Opens(), 2);
    EXPECT_EQ(m_files.MostOpen(), 1);
}
} // namespace
