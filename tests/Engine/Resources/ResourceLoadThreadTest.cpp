// Also built alone with ThreadSanitizer (test_tsan_resource_load): the worker
// loads while this thread interns names and logs, as the loading screen does.
#include "Resources/ResourceLoadThread.h"

#include "Base/InternedName.h"
#include "Base/Log.h"
#include "Platform/QuitSignalsBlockedScope.h"
#include "Resources/IResourceFactory.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Resources/ValueResourceFactories.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Brantle;
using Brantle::Testing::MemoryFileSystem;

namespace
{
// Every Create throws a copy of the value the factory was built with. A test can then make one
// element type fail with any thrown type, including one not derived from std::exception.
template <typename Thrown> class ThrowingFactory : public IResourceFactory
{
public:
    explicit ThrowingFactory(Thrown thrown) : m_thrown(thrown) {}
    IResourceDescriptor* Create(const std::wstring&, const InternedName&, const IAttributeContainer&,
                                XMLParser&) override
    {
        throw m_thrown;
    }

private:
    Thrown m_thrown;
};

// Says, by what it throws, whether the worker blocks the quit signals.
class SignalMaskReportingFactory : public IResourceFactory
{
public:
    IResourceDescriptor* Create(const std::wstring&, const InternedName&, const IAttributeContainer&,
                                XMLParser&) override
    {
        // This runs on the loading worker, so the thrown text reports the worker's own signal
        // mask. The loader keeps that text as its error text, and the test reads it back.
        throw std::runtime_error(Platform::QuitSignalsBlockedScope::AreBlockedInThisThread() ? "blocked"
                                                                                             : "open");
    }
};

class ResourceLoadThreadTest : public ::testing::Test
{
protected:
    // Installs the in-memory files and the value factories on the shared manager. It then writes
    // three groups, each holding 300 ints and 300 two-element float arrays named after the group
    // (First0, First0List, ...), so the load lasts long enough for the UI thread to poll several
    // times.
    void SetUp() override
    {
        ResourceManager::Instance()->SetFileSystem(&m_files);
        RegisterValueResourceFactories(*ResourceManager::Instance());
        for (const wchar_t* group : {L"First", L"Second", L"Game"})
        {
            std::string body = "<resources>\n";
            for (int i = 0; i < 300; ++i)
            {
                const std::string name = ToUtf8(group) + std::to_string(i);
                body += "  <int name=\"" + name + "\" value=\"" + std::to_string(i) + "\"/>\n";
                body +=
                    "  <floatarray name=\"" + name + "List\"><f value=\"1\"/><f value=\"2\"/></floatarray>\n";
            }
            m_files.AddFile(std::wstring(group) + L".xml", body + "</resources>\n");
        }
    }
    // Ends the shared manager after each test, so loaded groups and registered factories do not
    // carry over into the next test.
    void TearDown() override { ResourceManager::Destroy(); }

    // Copies each wide character into a char, so only the ASCII group names used here convert
    // faithfully.
    static std::string ToUtf8(const wchar_t* text) { return std::string(text, text + std::wcslen(text)); }

    // What the UI thread does while the worker runs: it polls, interns names
    // and logs, and never touches the resource manager.
    std::vector<float> PollUntilFinished(ResourceLoadThread& loader)
    {
        std::vector<float> seen;
        // Records one progress value per poll until the worker says it is finished. Join follows,
        // so the thread has ended before any result is read.
        for (int i = 0; !loader.IsFinished(); ++i)
        {
            InternedName name = FormatInternedName("UiThreadName%d", i % 500);
            BRANTLE_LOG("Test: UI thread frame %d %s\n", i, name.c_str());
            seen.push_back(loader.GetProgress());
        }
        loader.Join();
        return seen;
    }

    MemoryFileSystem m_files;
};
} // namespace

TEST_F(ResourceLoadThreadTest, LoadsWhileTheUiThreadRunsAndEndsAtOne)
{
    Log::Capture log;
    ResourceLoadThread loader;
    // The Missing group has no file. The test expects it only to log, not to fail the load, and
    // progress must still end at exactly 1.
    loader.Start({{L"First", false}, {L"Missing", false}, {L"Second", false}, {L"Game", true}});
    const std::vector<float> seen = PollUntilFinished(loader);

    EXPECT_FALSE(loader.HasFailed()) << loader.GetErrorText();
    EXPECT_EQ(loader.GetProgress(), 1.0f);
    // Progress seen from the UI thread must never go backwards between polls.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i - 1], seen[i]);
    EXPECT_EQ(*ResourcePtr<int>("Game299"), 299);
    // Looking up First0 in lower case shows that resource names ignore case.
    EXPECT_EQ(*ResourcePtr<int>("first0"), 0);
    EXPECT_EQ(ResourcePtr<std::vector<float>>("Second7List")->size(), 2u);
    EXPECT_TRUE(log.Contains("Missing")) << "the worker's log line";
    // Every group file stream the worker opened has been closed again.
    EXPECT_EQ(m_files.GetOpenStreams(), 0);
}

TEST_F(ResourceLoadThreadTest, FactoryErrorsAreCaughtWithTheirText)
{
    // Replacing the int factory makes the first element of First throw. The loader must catch it,
    // keep its what() text and stop short of full progress.
    ResourceManager::Instance()->RegisterFactory(
        L"int", new ThrowingFactory<std::logic_error>(std::logic_error("int factory refused")));
    ResourceLoadThread loader;
    loader.Start({{L"First", false}, {L"Game", true}});
    PollUntilFinished(loader);
    EXPECT_TRUE(loader.HasFailed());
    EXPECT_EQ(loader.GetErrorText(), "int factory refused");
    EXPECT_LT(loader.GetProgress(), 1.0f);
    EXPECT_EQ(m_files.GetOpenStreams(), 0);
}

// A SIGTERM to the game must reach the main loop, not the loading worker.
TEST_F(ResourceLoadThreadTest, TheWorkerLeavesTheQuitSignalsToTheMainThread)
{
    ASSERT_FALSE(Platform::QuitSignalsBlockedScope::AreBlockedInThisThread());
    ResourceManager::Instance()->RegisterFactory(L"int", new SignalMaskReportingFactory());
    ResourceLoadThread loader;
    loader.Start({{L"First", false}});
    PollUntilFinished(loader);
    // The factory reported "blocked", so the worker ran with the quit signals masked, while the
    // starting thread's mask is left as it was.
    EXPECT_EQ(loader.GetErrorText(), "blocked");
    EXPECT_FALSE(Platform::QuitSignalsBlockedScope::AreBlockedInThisThread()) << "the starter's mask";
}

TEST_F(ResourceLoadThreadTest, AnythingThrownIsCaughtAsUnknownError)
{
    // A thrown int carries no message, so the loader falls back to the text "unknown error".
    ResourceManager::Instance()->RegisterFactory(L"floatarray", new ThrowingFactory<int>(42));
    ResourceLoadThread loader;
    loader.Start({{L"Game", true}});
    PollUntilFinished(loader);
    EXPECT_TRUE(loader.HasFailed());
    EXPECT_EQ(loader.GetErrorText(), "unknown error");
    // Calling Start on a loader that has already run throws std::logic_error instead of loading
    // again.
    EXPECT_THROW(loader.Start({{L"Game", true}}), std::logic_error) << "one load per loader";
}
