/*
 * Tests how ResourceManager loads XML groups from an in-memory file system. It covers name
 * conflicts across groups, case-insensitive names and reloads, aliases and their removal,
 * IsLoaded, progress and cancelling, and errors that keep earlier resources and close the file.
 * Each test gets the shared manager with the value factories registered, and TearDown destroys it
 * and checks that no group file stream stayed open. The last test instead uses the real file
 * system over a temporary folder.
 */
#include "Resources/ResourceManager.h"

#include "Base/Log.h"
#include "Base/XMLParser.h"
#include "Engine/Platform/TempFolder.h"
#include "Platform/FileSystem.h"
#include "Resources/IResourceLoadProgress.h"
#include "Resources/ResourcePtr.h"
#include "Resources/ValueResourceFactories.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Brantle;
using Brantle::Testing::MemoryFileSystem;

namespace
{
class ResourceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = ResourceManager::Instance();
        m_manager->SetFileSystem(&m_files);
        RegisterValueResourceFactories(*m_manager);
    }
    void TearDown() override
    {
        ResourceManager::Destroy();
        EXPECT_EQ(m_files.GetOpenStreams(), 0) << "a group file was left open";
    }

    // Wraps the body in a resources root and stores it as the group's .xml file. Adding the same
    // group again gives it new content, which the reload test relies on.
    void AddGroup(const std::wstring& group, const std::string& body)
    {
        m_files.AddFile(group + L".xml", "<resources>\n" + body + "\n</resources>\n");
    }

    // Fails the test when the name is unknown or has another type, then returns a default T so the
    // caller's comparison still runs.
    template <typename T> T ValueOf(const char* name)
    {
        ResourcePtr<T> pointer(name);
        EXPECT_TRUE(pointer) << name;
        return pointer ? *pointer : T();
    }

    MemoryFileSystem m_files;
    ResourceManager* m_manager = nullptr;
};

class RecordingProgress : public IResourceLoadProgress
{
public:
    // cancelAfter counts reports. The default of -1 never cancels.
    explicit RecordingProgress(int cancelAfter = -1) : m_cancelAfter(cancelAfter) {}
    void SetProgress(float fraction) override { reports.push_back(fraction); }
    bool IsCancelled() override
    {
        // With m_cancelAfter at 0: before any report, 0 > 0 is false. After the first SetProgress,
        // 1 > 0, so the load is cancelled.
        return m_cancelAfter >= 0 && static_cast<int>(reports.size()) > m_cancelAfter;
    }
    std::vector<float> reports;

private:
    int m_cancelAfter;
};

// Counts its instances, so a test sees replaced factories deleted.
class RefusingFactory : public IResourceFactory
{
public:
    RefusingFactory() { ++s_live; }
    ~RefusingFactory() override { --s_live; }
    IResourceDescriptor* Create(const std::wstring&, const InternedName&, const IAttributeContainer&,
                                XMLParser&) override
    {
        throw std::logic_error("factory refused");
    }
    // An inline static needs no out-of-class definition, and the count is shared by every test in
    // this binary.
    static inline int s_live = 0;
};
} // namespace

TEST_F(ResourceManagerTest, NameConflictWithAnotherGroupNamesBothGroups)
{
    AddGroup(L"G1", "<float name=\"Speed\" value=\"1.5\"/>");
    AddGroup(L"G2", "<int name=\"Other\" value=\"1\"/>\n<int name=\"SPEED\" value=\"2\"/>");
    m_manager->Load(L"G1", nullptr);
    try
    {
        // G2's Other is read before SPEED clashes, case-insensitively, with G1's Speed. The error
        // names both groups, and both earlier values stay.
        m_manager->Load(L"G2", nullptr);
        FAIL() << "no conflict error";
    }
    catch (const engine_error& error)
    {
        EXPECT_STREQ(error.what(),
                     "Resource name conflict while loading \"G2\": \"SPEED\" already exists in \"G1\"");
    }
    EXPECT_EQ(ValueOf<float>("Speed"), 1.5f) << "the earlier resource stays";
    EXPECT_EQ(ValueOf<int>("Other"), 1) << "resources read before the error stay";
}

TEST_F(ResourceManagerTest, NamesIgnoreCaseWithinAGroupAndAcrossReloads)
{
    AddGroup(L"G", "<int name=\"A\" value=\"1\"/>\n<float name=\"a\" value=\"2\"/>");
    m_manager->Load(L"G", nullptr);
    // Within one group the later element wins even when its type differs, so an int lookup of A
    // finds the float and yields null.
    EXPECT_FALSE(ResourcePtr<int>("A")) << "the second element replaced the first";
    EXPECT_EQ(ValueOf<float>("A"), 2.0f);

    // The same group again is no conflict: the file is read anew and its
    // resources replace the earlier ones under either case of the name.
    AddGroup(L"G", "<float name=\"a\" value=\"3\"/>");
    m_manager->Load(L"G", nullptr);
    EXPECT_EQ(ValueOf<float>("A"), 3.0f) << "the reloaded resource replaced the first";
    // After the reload, a lookup in lower case finds the descriptor from group G, and its name
    // compares equal to "A".
    ASSERT_NE(m_manager->Find("a"), nullptr);
    EXPECT_EQ(m_manager->Find("a")->GetFile(), L"G");
    EXPECT_EQ(m_manager->Find("a")->GetName(), InternedName("A"));
}

TEST_F(ResourceManagerTest, AliasNeedsItsSourceLoadedFirst)
{
    // An alias is resolved at the moment it is read. Early comes before Source and finds nothing,
    // and Late finds Source through its lower-case src. Nowhere's source never exists and NoSource
    // has no src, so only Late is made.
    AddGroup(L"G", "<alias name=\"Early\" src=\"Source\"/>\n"
                   "<string name=\"Source\" value=\"text\"/>\n"
                   "<alias name=\"Late\" src=\"source\"/>\n"
                   "<alias name=\"Nowhere\" src=\"Missing\"/>\n"
                   "<alias name=\"NoSource\"/>");
    m_manager->Load(L"G", nullptr);
    EXPECT_EQ(m_manager->Find("Early"), nullptr);
    EXPECT_EQ(m_manager->Find("Nowhere"), nullptr);
    EXPECT_EQ(m_manager->Find("NoSource"), nullptr);
    ASSERT_NE(m_manager->Find("Late"), nullptr);
    // An alias is the very same descriptor pointer as its source.
    EXPECT_EQ(m_manager->Find("Late"), m_manager->Find("Source"));
    EXPECT_EQ(ValueOf<std::wstring>("Late"), L"text");
}

TEST_F(ResourceManagerTest, AliasReplacesANameOfAnotherGroupWithoutConflict)
{
    AddGroup(L"G1", "<int name=\"Taken\" value=\"1\"/>");
    // Taken in G2 is an alias. An alias may overwrite a name held by another group, where a plain
    // resource would raise the conflict error.
    AddGroup(L"G2", "<int name=\"Fresh\" value=\"2\"/>\n<alias name=\"Taken\" src=\"Fresh\"/>");
    m_manager->Load(L"G1", nullptr);
    EXPECT_NO_THROW(m_manager->Load(L"G2", nullptr));
    EXPECT_EQ(ValueOf<int>("Taken"), 2);
}

TEST_F(ResourceManagerTest, UnloadRemovesAliasesThatPointIntoTheGroup)
{
    AddGroup(L"Base", "<int name=\"Value\" value=\"3\"/>");
    AddGroup(L"Extra", "<alias name=\"Nickname\" src=\"Value\"/>\n<int name=\"Own\" value=\"4\"/>\n"
                       "<alias name=\"OwnAlias\" src=\"Own\"/>");
    m_manager->Load(L"Base", nullptr);
    m_manager->Load(L"Extra", nullptr);
    EXPECT_EQ(m_manager->Find("Nickname")->GetFile(), L"Base") << "an alias is its source's descriptor";

    // An alias made in Extra for a resource of Base stays when Extra goes ...
    m_manager->Unload(L"Extra");
    EXPECT_EQ(m_manager->Find("Own"), nullptr);
    EXPECT_EQ(m_manager->Find("OwnAlias"), nullptr);
    EXPECT_EQ(ValueOf<int>("Nickname"), 3);
    // ... and goes with Base.
    m_manager->Unload(L"Base");
    EXPECT_EQ(m_manager->Find("Value"), nullptr);
    EXPECT_EQ(m_manager->Find("Nickname"), nullptr);
}

TEST_F(ResourceManagerTest, UnloadOfAMissingGroupOrAnotherSpellingRemovesNothing)
{
    AddGroup(L"Base", "<int name=\"Value\" value=\"3\"/>");
    m_manager->Load(L"Base", nullptr);
    m_manager->Unload(L"Absent");
    m_manager->Unload(L"BASE"); // the file is found, but group names compare exactly
    EXPECT_NE(m_manager->Find("Value"), nullptr);
    // Once the file is gone, even an Unload with the exact spelling leaves Value in place.
    m_files.RemoveFile(L"Base.xml");
    m_manager->Unload(L"Base");
    EXPECT_NE(m_manager->Find("Value"), nullptr);
}

TEST_F(ResourceManagerTest, AGroupIsLoadedFromItsFinishedLoadUntilItsUnload)
{
    // Holds nothing named after itself, and an empty group counts as well.
    AddGroup(L"Menu", "<int name=\"Button\" value=\"1\"/>");
    AddGroup(L"Empty", "");
    EXPECT_FALSE(m_manager->IsLoaded(L"Menu"));
    m_manager->Load(L"Menu", nullptr);
    m_manager->Load(L"Empty", nullptr);
    // A group with no file is not marked loaded, unlike the empty one.
    m_manager->Load(L"Absent", nullptr);
    EXPECT_TRUE(m_manager->IsLoaded(L"Menu"));
    EXPECT_TRUE(m_manager->IsLoaded(L"Empty"));
    EXPECT_FALSE(m_manager->IsLoaded(L"Absent"));
    EXPECT_FALSE(m_manager->IsLoaded(L"MENU"));
    m_manager->Unload(L"Menu");
    EXPECT_FALSE(m_manager->IsLoaded(L"Menu"));

    // A cancelled or failed load leaves the group to be read again.
    AddGroup(L"Two", "<int name=\"First\" value=\"1\"/>\n<int name=\"Second\" value=\"2\"/>");
    // Cancelling after the first report stops the load before its end, so Two is not marked
    // loaded.
    RecordingProgress cancel(0);
    m_manager->Load(L"Two", &cancel);
    EXPECT_FALSE(m_manager->IsLoaded(L"Two"));
    // The unterminated attribute makes parsing throw after Fine has been read, and Broken is not
    // marked loaded.
    AddGroup(L"Broken", "<int name=\"Fine\" value=\"1\"/>\n<int name=\"Button\" value=\"x");
    EXPECT_ANY_THROW(m_manager->Load(L"Broken", nullptr));
    EXPECT_FALSE(m_manager->IsLoaded(L"Broken"));
}

TEST_F(ResourceManagerTest, CancelAfterTheFirstElementKeepsItAndClosesTheFile)
{
    m_files.AddFile(L"G.xml", "<r><int name=\"First\" value=\"1\"/><int name=\"Second\" value=\"2\"/></r>");
    RecordingProgress progress(0); // <r> has no name and reports nothing; <int First> cancels
    m_manager->Load(L"G", &progress);
    // Exactly one report was made before the cancel took effect, so First was created and Second
    // never was.
    EXPECT_EQ(progress.reports.size(), 1u);
    EXPECT_EQ(ValueOf<int>("First"), 1);
    EXPECT_EQ(m_manager->Find("Second"), nullptr);
    EXPECT_EQ(m_files.GetOpenStreams(), 0);
}

TEST_F(ResourceManagerTest, ProgressRunsUpToTheLastEventButNeverReachesOne)
{
    // Events: <r> \n <int> </int> \n <alias> </alias> </r>: 8, all but the
    // nameless <r> reported, each before its advance.
    m_files.AddFile(L"G.xml", "<r>\n<int name=\"N\"/>\n<alias name=\"X\" src=\"N\"/></r>");
    RecordingProgress progress;
    m_manager->Load(L"G", &progress);
    // The seven reports are (i+1)/8, from 1/8 up to 7/8. Each is made before its event advances
    // the count, so 8/8 is never reported.
    ASSERT_EQ(progress.reports.size(), 7u);
    for (std::size_t i = 0; i < progress.reports.size(); ++i)
        EXPECT_FLOAT_EQ(progress.reports[i], static_cast<float>(i + 1) / 8.0f);
}

TEST_F(ResourceManagerTest, MissingGroupLoadsNothingAndSaysSo)
{
    Log::Capture log;
    // A missing group only logs its name. With no file system at all, Load and Unload do nothing
    // and throw nothing.
    EXPECT_NO_THROW(m_manager->Load(L"NoSuchGroup", nullptr));
    EXPECT_TRUE(log.Contains("NoSuchGroup")) << log.Text();

    m_manager->SetFileSystem(nullptr);
    EXPECT_NO_THROW(m_manager->Load(L"Anything", nullptr));
    EXPECT_NO_THROW(m_manager->Unload(L"Anything"));
}

TEST_F(ResourceManagerTest, ErrorsLeaveEarlierResourcesAndCloseTheFile)
{
    m_files.AddFile(L"Broken.xml",
                    "<r><int name=\"Kept\" value=\"5\"/>\n<int name=\"Lost\" value=\"6\">\n</r>");
    // Lost's element is never closed, so the parser throws xml_error after Kept was created, and
    // the file is still closed.
    EXPECT_THROW(m_manager->Load(L"Broken", nullptr), xml_error);
    EXPECT_EQ(m_files.GetOpenStreams(), 0);

    m_manager->RegisterFactory(L"refused", new RefusingFactory());
    AddGroup(L"Refusing", "<int name=\"Before\" value=\"7\"/>\n<refused name=\"R\"/>");
    // The factory's logic_error passes out of Load as it is, and Before, read earlier, stays
    // available.
    EXPECT_THROW(m_manager->Load(L"Refusing", nullptr), std::logic_error);
    EXPECT_EQ(m_files.GetOpenStreams(), 0);
    EXPECT_EQ(ValueOf<int>("Before"), 7);
}

TEST_F(ResourceManagerTest, ElementsWithoutNameOrFactoryAreIgnoredAtAnyDepth)
{
    // Elements with no name or an empty name are skipped. An element with no registered factory is
    // skipped too, but its children are still read, so Deep loads from inside two unknown
    // wrappers.
    AddGroup(L"G", "<int value=\"1\"/>\n<int name=\"\" value=\"2\"/>\n<unknown name=\"U\"/>\n"
                   "<section name=\"Section\"><inner><int name=\"Deep\" value=\"9\"/></inner></section>");
    m_manager->Load(L"G", nullptr);
    EXPECT_EQ(m_manager->Find("U"), nullptr);
    EXPECT_EQ(m_manager->Find("Section"), nullptr);
    EXPECT_EQ(ValueOf<int>("Deep"), 9);
    // Looking up the empty name shows that the int with an empty name made no resource.
    EXPECT_EQ(m_manager->Find(InternedName("")), nullptr);
}

TEST_F(ResourceManagerTest, ElementsRightAfterOneWithChildrenAreKeptWithOrWithoutWhitespace)
{
    // The array factory reads its children and leaves the parser on what follows.
    const char* const groups[] = {
        "<r><intarray name=\"A\"><i value=\"1\"/><i value=\"2\"/></intarray><int name=\"B\" value=\"3\"/>"
        "<intarray name=\"C\"/><int name=\"D\" value=\"4\"/></r>",
        "<r>\n<intarray name=\"A\">\n<i value=\"1\"/><i value=\"2\"/>\n</intarray>\n"
        "<int name=\"B\" value=\"3\"/>\n<intarray name=\"C\"/>\n<int name=\"D\" value=\"4\"/>\n</r>",
    };
    // The two files differ only in the whitespace between elements. Each pass loads, checks and
    // unloads G, so the next pass starts empty. The childless C still yields an empty vector.
    for (const char* group : groups)
    {
        SCOPED_TRACE(group);
        m_files.AddFile(L"G.xml", group);
        m_manager->Load(L"G", nullptr);
        EXPECT_EQ(ValueOf<std::vector<int>>("A"), (std::vector<int>{1, 2}));
        EXPECT_EQ(ValueOf<int>("B"), 3);
        EXPECT_TRUE(ValueOf<std::vector<int>>("C").empty());
        EXPECT_EQ(ValueOf<int>("D"), 4);
        m_manager->Unload(L"G");
    }
}

TEST_F(ResourceManagerTest, RegisteringAgainReplacesAndDeletesTheFactory)
{
    // Registering under the same element name deletes the earlier factory, so one RefusingFactory
    // stays live. Replacing it with the int factory drops the count to 0.
    m_manager->RegisterFactory(L"thing", new RefusingFactory());
    m_manager->RegisterFactory(L"thing", new RefusingFactory());
    EXPECT_EQ(RefusingFactory::s_live, 1);
    m_manager->RegisterFactory(L"thing", new IntResourceFactory());
    EXPECT_EQ(RefusingFactory::s_live, 0);
    // With the int factory, thing reads its value attribute as an int. Int, with a capital letter,
    // has no factory.
    AddGroup(L"G", "<thing name=\"T\" value=\"8\"/>\n<Int name=\"CaseMatters\"/>");
    m_manager->Load(L"G", nullptr);
    EXPECT_EQ(ValueOf<int>("T"), 8);
    EXPECT_EQ(m_manager->Find("CaseMatters"), nullptr) << "element names are case-sensitive";
}

TEST_F(ResourceManagerTest, DescriptorsKeepGroupNameAndAttributes)
{
    AddGroup(L"Tuning", "<float name=\"MoveTime\" value=\"0.25\" note=\"kept\"/>");
    m_manager->Load(L"Tuning", nullptr);
    // The lower-case lookup finds MoveTime. Its descriptor keeps its group and every attribute,
    // even note, which no factory reads.
    ResourceDescriptor<float>* descriptor = GetFloatResource("movetime");
    EXPECT_EQ(*descriptor->Get(), 0.25f);
    EXPECT_EQ(descriptor->GetFile(), L"Tuning");
    EXPECT_EQ(descriptor->GetString(L"note"), L"kept");
    EXPECT_FALSE(ResourcePtr<int>("MoveTime")) << "another type holds null";
    EXPECT_FALSE(ResourcePtr<float>("Unknown"));
}

TEST_F(ResourceManagerTest, MissingFloatReadsAsZeroWithALogLine)
{
    AddGroup(L"G", "<int name=\"NotAFloat\" value=\"3\"/>");
    m_manager->Load(L"G", nullptr);
    // Both an unknown name and an int resource give a float descriptor whose value is 0, plus a
    // log line that names the lookup.
    for (const char* name : {"SpotlightScaleTime", "NotAFloat"})
    {
        Log::Capture log;
        ResourceDescriptor<float>* descriptor = GetFloatResource(name);
        ASSERT_NE(descriptor->Get(), nullptr);
        EXPECT_EQ(*descriptor->Get(), 0.0f);
        EXPECT_TRUE(log.Contains(name)) << log.Text();
    }
}

TEST(ResourceManagerFileTest, GroupFilesAreFoundBelowTheExecutableFolderByBareName)
{
    // The file sits two folders down and differs in the letter case of its name and extension, yet
    // Load of the bare name MainMenu finds it. The group keeps the name as asked.
    TempFolder folder;
    folder.Write("data/menus/mainmenu.XML", "<resources>\n<int name=\"Depth\" value=\"2\"/>\n</resources>\n");
    // Only the first root is set, to the temporary folder. The test calls Init before any use and
    // calls Shutdown only after the manager is destroyed.
    Platform::FileSystem files(Platform::FileSystemRoots{folder.Path().wstring(), L"", L""});
    files.Init();
    ResourceManager* manager = ResourceManager::Instance();
    manager->SetFileSystem(&files);
    RegisterValueResourceFactories(*manager);

    manager->Load(L"MainMenu", nullptr);
    ASSERT_TRUE(ResourcePtr<int>("Depth"));
    EXPECT_EQ(*ResourcePtr<int>("Depth"), 2);
    EXPECT_EQ(manager->Find("Depth")->GetFile(), L"MainMenu");
    manager->Unload(L"MainMenu");
    EXPECT_EQ(manager->Find("Depth"), nullptr);

    ResourceManager::Destroy();
    files.Shutdown();
}
