/*
 * Tests FileSystemPartition, which finds and opens files below one root folder, and FileSystem,
 * which takes one root per kind of file from FileSystemRoots. A FileSpec carries a kind, folder,
 * name and extension. A successful Find rewrites the spec to the folder, name and case found on
 * disk, and Open then uses the rewritten spec. The partition tests cover case-insensitive lookup
 * by bare name through an index built when the partition is constructed, refusal of any request
 * that leaves the root, and folders given as absolute or dotted paths. The FileSystem tests call
 * Init before any use and cover which root each kind searches, creation of the user data folder,
 * open dispositions, exclusive opens, files that are not regular, and Shutdown.
 */
#include "Platform/FileSystem.h"
#include "Base/IStream.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"
#include "Platform/FileSystemPartition.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Brantle;
using Brantle::Platform::FileSystem;
using Brantle::Platform::FileSystemPartition;
using Brantle::Platform::FileSystemRoots;

namespace
{
std::wstring Wide(const std::filesystem::path& path)
{
    // Treats the path's native bytes as UTF-8 to build the wide string the engine's APIs take.
    return FromUtf8(path.native());
}

std::string ReadStream(IStream& stream)
{
    // Reads from the current position, sized by GetSize, then trims to the count Read reports, so
    // a short read shows up as shorter text rather than trailing zeros.
    std::string text(stream.GetSize(), '\0');
    int read = 0;
    stream.Read(text.data(), static_cast<int>(text.size()), &read);
    text.resize(static_cast<std::size_t>(read));
    return text;
}

// Finding data files by bare name below a partition's root.
class PartitionFindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The layout holds the same base name in two folders (Dup), one base name with two
        // extensions in different folders (Mixed), a hidden folder, a dotfile at the root, a
        // non-ASCII name, a FIFO, and a symlink from images back to the root. The FIFO and the
        // symlink loop exercise the index build on entries that are not plain files or folders.
        m_folder.Write("Data/Menus/MainMenu.XML", "menu");
        m_folder.Write("images/Button.png", "button");
        m_folder.Write("a/Dup.txt", "a");
        m_folder.Write("B/Dup.txt", "B");
        m_folder.Write("pics/Mixed.png");
        m_folder.Write("xml/Mixed.xml");
        m_folder.Write(".hidden/Secret.xml");
        m_folder.Write(".dotfile.txt");
        m_folder.Write("Top.ini");
        m_folder.Write("Caf\xc3\xa9.png");
        ASSERT_EQ(mkfifo((m_folder.Path() / "Pipe.dat").c_str(), 0600), 0);
        std::filesystem::create_directory_symlink(m_folder.Path(), m_folder.Path() / "images" / "loop");
    }

    TempFolder m_folder;
};

TEST_F(PartitionFindTest, FindsByNameInAnyCaseAndFolder)
{
    struct Case
    {
        std::wstring folder, name, extension;
        bool found;
        std::wstring foundFolder, foundName, foundExtension;
    };
    // On a hit the spec takes the folder as found on disk ("." for the root) and the on-disk case
    // of the name and extension. On a miss the folder is left as given, and the name and extension
    // keep the request's spelling. Files in a hidden folder are not indexed, but a dotfile at the
    // root is. An empty name or extension never matches, and neither does the FIFO.
    const std::vector<Case> cases = {
        {L"", L"mainmenu", L".xml", true, L"Data/Menus", L"MainMenu", L".XML"},
        {L"", L"MAINMENU", L".Xml", true, L"Data/Menus", L"MainMenu", L".XML"},
        // Listed in name order ignoring case: "B" after "a", so "B" wins.
        {L"", L"dup", L".txt", true, L"B", L"Dup", L".txt"},
        // The base name's last file is the XML one: the PNG is not found by name.
        {L"", L"Mixed", L".png", false, L"", L"Mixed", L".png"},
        {L"", L"Mixed", L".xml", true, L"xml", L"Mixed", L".xml"},
        {L"", L"Secret", L".xml", false, L"", L"Secret", L".xml"},
        {L"", L".dotfile", L".txt", true, L".", L".dotfile", L".txt"},
        {L"", L"top", L".ini", true, L".", L"Top", L".ini"},
        {L"", L"CAF\u00c9", L".PNG", true, L".", L"Caf\u00e9", L".png"},
        {L"images", L"Button", L".png", true, L"images", L"Button", L".png"},
        // The file is not in the given folder: the index answers.
        {L"Data", L"button", L".png", true, L"images", L"Button", L".png"},
        {L"", L"Button", L"", false, L"", L"Button", L""},
        {L"", L"", L".xml", false, L"", L"", L".xml"},
        {L"", L"Missing", L".xml", false, L"", L"Missing", L".xml"},
        {L"", L"Pipe", L".dat", false, L"", L"Pipe", L".dat"},
    };

    FileSystemPartition partition(Wide(m_folder.Path()));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToUtf8(c.folder + L"|" + c.name + c.extension));
        FileSpec spec(1, c.folder, c.name, c.extension);
        EXPECT_EQ(partition.Find(spec), c.found);
        EXPECT_EQ(ToUtf8(spec.GetFolder()), ToUtf8(c.found ? c.foundFolder : c.folder));
        EXPECT_EQ(ToUtf8(spec.GetName()), ToUtf8(c.foundName));
        EXPECT_EQ(ToUtf8(spec.GetExtension()), ToUtf8(c.foundExtension));
    }
}

TEST_F(PartitionFindTest, OpensWhatItFoundUnderItsRealName)
{
    FileSystemPartition partition(Wide(m_folder.Path()));
    FileSpec spec(L"MAINMENU", L".xml");
    ASSERT_TRUE(partition.Find(spec));
    // Find turned "MAINMENU" ".xml" into Data/Menus/MainMenu.XML, so the open succeeds on a
    // case-sensitive filesystem. The caller owns the returned stream and deletes it.
    IStream* stream = partition.Open(spec, FileAccessRead, FileOpenExisting);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ReadStream(*stream), "menu");
    delete stream;
}

TEST_F(PartitionFindTest, LaterFilesAreFoundOnlyThroughTheirFolder)
{
    FileSystemPartition partition(Wide(m_folder.Path()));
    // This file is written after the partition was built. The by-name index does not know it, but
    // a request that names its folder still finds it.
    m_folder.Write("late/Late.txt");
    FileSpec byName(L"Late", L".txt");
    EXPECT_FALSE(partition.Find(byName));
    FileSpec byFolder(1, L"late", L"Late", L".txt");
    EXPECT_TRUE(partition.Find(byFolder));
}

// Requests built from data never reach outside the partition's root.
TEST(PartitionRefusalTest, RequestsOutsideTheRootAreRefused)
{
    TempFolder folder;
    std::filesystem::path root = folder.Path() / "root";
    folder.Write("root/sub/Inner.txt", "inner");
    folder.Write("secret.txt", "keep");
    folder.Write("outside/secret.txt", "keep");
    const std::wstring outside = Wide(folder.Path() / "outside");

    struct Case
    {
        std::wstring folder, name, extension;
    };
    // Every row tries to leave the root or to slip a path into the name. Forms tried: ".." in the
    // folder, even "sub/.." which resolves back inside; an absolute folder outside; the root's
    // path with "sibling" appended, which only shares a prefix; a slash, "." or ".." in the name;
    // and a name with an embedded NUL.
    const std::vector<Case> cases = {
        {L"..", L"secret", L".txt"},
        {L"../outside", L"secret", L".txt"},
        {L"sub/../../outside", L"secret", L".txt"},
        {L"sub/..", L"Inner", L".txt"},
        {outside, L"secret", L".txt"},
        {Wide(root) + L"/../outside", L"secret", L".txt"},
        {Wide(root) + L"sibling", L"secret", L".txt"},
        {L"/etc", L"passwd", L""},
        {L"", L"../secret", L".txt"},
        {L"", L"..", L""},
        {L"", L".", L"."},
        {L"", L"sub/Inner", L".txt"},
        {L"", std::wstring(L"secret\0x", 8), L".txt"},
    };

    FileSystemPartition partition(Wide(root));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToUtf8(c.folder + L"|" + c.name + c.extension));
        // A fresh capture for each row, so the refusal message is checked per request.
        Log::Capture log;
        FileSpec spec(1, c.folder, c.name, c.extension);
        const FileSpec original = spec;
        EXPECT_FALSE(partition.Find(spec));
        // A refused Find must leave the spec untouched. Both the read and the create are refused
        // too, and the files outside keep their content.
        EXPECT_EQ(spec, original);
        EXPECT_EQ(partition.Open(spec, FileAccessRead, FileOpenExisting), nullptr);
        EXPECT_EQ(partition.Open(spec, FileAccessWrite, FileCreateAlways), nullptr);
        EXPECT_TRUE(log.Contains("FileSystem: refused a request outside its folder"));
    }
    EXPECT_EQ(TempFolder::ReadAll(folder.Path() / "secret.txt"), "keep");
    EXPECT_EQ(TempFolder::ReadAll(folder.Path() / "outside/secret.txt"), "keep");
}

TEST(PartitionRefusalTest, FoldersInsideTheRootAreAllowed)
{
    TempFolder folder;
    folder.Write("USR1.TMP/Record.uad", "record");
    FileSystemPartition partition(Wide(folder.Path()));
    struct Case
    {
        std::wstring folder, name;
    };
    // These folders all stay inside the root: an absolute path, one with "/./" and a trailing
    // slash, and a relative "./". The last row shows that ".." inside a word ("a..b") is not a
    // parent reference.
    const std::vector<Case> cases = {
        {Wide(folder.Path() / "USR1.TMP"), L"Record"},
        {Wide(folder.Path()) + L"/./USR1.TMP/", L"Record"},
        {L"./USR1.TMP", L"Record"},
        {L"", L"a..b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToUtf8(c.folder + L"|" + c.name));
        FileSpec spec(3, c.folder, c.name, L".uad");
        // Only the existing record is searched, and Find rewrites an absolute or dotted folder to
        // the relative "USR1.TMP". "a..b" does not exist until FileOpenAlways creates it at the
        // root, which the final check confirms.
        if (c.name == L"Record")
        {
            ASSERT_TRUE(partition.Find(spec));
            EXPECT_EQ(spec.GetFolder(), L"USR1.TMP");
        }
        IStream* stream = partition.Open(spec, FileAccessRead, FileOpenAlways);
        ASSERT_NE(stream, nullptr);
        delete stream;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "a..b.uad"));
}

class FileSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder.Write("exe/data/Game.xml", "game");
        m_folder.Write("exe/quillbeck", "program");
        m_folder.Write("shared/Shared.txt", "shared");
        // The roots, in order, are the program folder, a shared folder, and a user data folder
        // that does not exist yet; Init creates it.
        m_roots = {Wide(m_folder.Path() / "exe"), Wide(m_folder.Path() / "shared"),
                   Wide(m_folder.Path() / "home/.local/share/Zorb/Quillbeck")};
    }

    FileSystem& Started()
    {
        // A new FileSystem for each call. Init must run before Find or Open.
        m_fileSystem = std::make_unique<FileSystem>(m_roots);
        m_fileSystem->Init();
        return *m_fileSystem;
    }

    std::string ReadFile(const std::string& relative)
    {
        return TempFolder::ReadAll(m_folder.Path() / relative);
    }

    TempFolder m_folder;
    FileSystemRoots m_roots;
    std::unique_ptr<FileSystem> m_fileSystem;
};

TEST_F(FileSystemTest, EachKindSearchesItsOwnFolder)
{
    FileSystem& fileSystem = Started();
    struct Case
    {
        int kind;
        std::wstring name, extension;
        bool found;
    };
    // Kinds 0 and 1 search the program folder, where Game.xml sits in data/. Kind 2 searches the
    // shared folder. Kinds outside the configured ones find nothing. The spec is rebuilt for Open
    // because Find may rewrite it, and Close is called even when Open gave null.
    const std::vector<Case> cases = {
        {0, L"game", L".xml", true},  {1, L"GAME", L".xml", true},   {2, L"game", L".xml", false},
        {3, L"game", L".xml", false}, {2, L"shared", L".txt", true}, {1, L"shared", L".txt", false},
        {7, L"game", L".xml", false}, {-1, L"game", L".xml", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << ToUtf8(c.name));
        FileSpec spec(c.kind, c.name, c.extension);
        EXPECT_EQ(fileSystem.Find(spec), c.found);
        FileSpec openSpec(c.kind, c.name, c.extension);
        IStream* stream = fileSystem.Open(openSpec, FileAccessRead, FileOpenExisting);
        EXPECT_EQ(stream != nullptr, c.found);
        fileSystem.Close(stream);
    }
}

TEST_F(FileSystemTest, InitCreatesTheUserDataFolderForItsOwner)
{
    Started();
    std::filesystem::path user = m_folder.Path() / "home/.local/share/Zorb/Quillbeck";
    ASSERT_TRUE(std::filesystem::is_directory(user));
    // Every level Init created, up to but not including the temporary folder itself, must be
    // owner-only (rwx for the owner, nothing else).
    for (std::filesystem::path level = user; level != m_folder.Path(); level = level.parent_path())
    {
        SCOPED_TRACE(level.string());
        EXPECT_EQ(std::filesystem::status(level).permissions(), std::filesystem::perms::owner_all);
    }
}

TEST_F(FileSystemTest, EmptyRootsLeaveTheirKindsEmpty)
{
    // With the shared root cleared, kind 2 has no folder. A create fails instead of landing
    // somewhere else, such as the temporary folder's root.
    m_roots.sharedDataFolder.clear();
    FileSystem& fileSystem = Started();
    FileSpec spec(2, L"dummy", L".txt");
    EXPECT_EQ(fileSystem.Open(spec, FileAccessWrite, FileCreateAlways), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "dummy.txt"));
}

TEST_F(FileSystemTest, DispositionsCreateReplaceOrRefuse)
{
    FileSystem& fileSystem = Started();
    struct Case
    {
        const char* what;
        std::wstring folder;
        int disposition;
        std::string before; // file content before, or "-" for no file
        bool opens;
        std::string after; // content after writing "new", or "-" for no file
    };
    // Folder "." names the program root directly, so a file written after Init is still reached.
    // Folder "" relies on the index, which only knew the files present at Init, so
    // FileOpenExisting misses there. Writing "new" over "old-long" shows the difference:
    // FileCreateAlways truncates, while FileOpenAlways keeps the tail and gives "new-long".
    // Dispositions 4 and -1 are refused and leave any file alone.
    const std::vector<Case> cases = {
        {"open existing, missing", L".", FileOpenExisting, "-", false, "-"},
        {"open existing", L".", FileOpenExisting, "old", true, "new"},
        // Made after the index was built and asked for by bare name: not found.
        {"open existing, not indexed", L"", FileOpenExisting, "old", false, "old"},
        {"create always, missing", L"", FileCreateAlways, "-", true, "new"},
        {"create always, replaces", L".", FileCreateAlways, "old-long", true, "new"},
        {"create always in a folder", L"saves", FileCreateAlways, "-", true, "new"},
        {"create new, missing", L"", FileCreateNew, "-", true, "new"},
        {"create new, exists", L".", FileCreateNew, "old", false, "old"},
        {"open always, missing", L"", FileOpenAlways, "-", true, "new"},
        {"open always, keeps the rest", L".", FileOpenAlways, "old-long", true, "new-long"},
        {"unknown disposition", L"", 4, "-", false, "-"},
        {"negative disposition", L".", -1, "old", false, "old"},
    };
    std::filesystem::create_directories(m_folder.Path() / "exe/saves");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string relative = c.folder == L"saves" ? "exe/saves/File.dat" : "exe/File.dat";
        // Each row starts from a clean path: the previous row's file is removed, then before is
        // written unless it is "-".
        std::filesystem::remove(m_folder.Path() / relative);
        if (c.before != "-")
            m_folder.Write(relative, c.before);

        FileSpec spec(1, c.folder, L"File", L".dat");
        IStream* stream = fileSystem.Open(spec, FileAccessWrite, c.disposition);
        EXPECT_EQ(stream != nullptr, c.opens);
        if (stream)
        {
            EXPECT_TRUE(stream->Write("new", 3, nullptr));
        }
        fileSystem.Close(stream);
        bool exists = std::filesystem::exists(m_folder.Path() / relative);
        EXPECT_EQ(exists ? ReadFile(relative) : std::string("-"), c.after);
    }
}

TEST_F(FileSystemTest, AFileThatCannotBeOpened)
{
    FileSystem& fileSystem = Started();
    // Open files are exclusive: a second stream on the same file fails until the first closes.
    FileSpec first(L"game", L".xml");
    IStream* stream = fileSystem.Open(first, FileAccessRead, FileOpenExisting);
    ASSERT_NE(stream, nullptr);
    FileSpec second(L"game", L".xml");
    EXPECT_EQ(fileSystem.Open(second, FileAccessRead, FileOpenExisting), nullptr);
    fileSystem.Close(stream);
    stream = fileSystem.Open(second, FileAccessRead, FileOpenExisting);
    EXPECT_NE(stream, nullptr);
    fileSystem.Close(stream);

    // A folder or a pipe under a file's name is no file; the pipe must not block.
    std::filesystem::create_directories(m_folder.Path() / "exe/Folder.xml");
    ASSERT_EQ(mkfifo((m_folder.Path() / "exe/Pipe.xml").c_str(), 0600), 0);
    for (const wchar_t* name : {L"Folder", L"Pipe"})
    {
        SCOPED_TRACE(ToUtf8(name));
        FileSpec spec(1, L".", name, L".xml");
        // Find skips both, and neither a FileOpenAlways read nor a FileCreateAlways read-write
        // opens them.
        EXPECT_FALSE(fileSystem.Find(spec));
        EXPECT_EQ(fileSystem.Open(spec, FileAccessRead, FileOpenAlways), nullptr);
        EXPECT_EQ(fileSystem.Open(spec, FileAccessReadWrite, FileCreateAlways), nullptr);
    }

    // Root ignores permission bits, so this check only runs for other users. Find still succeeds
    // on the unreadable file; only Open fails.
    if (geteuid() != 0)
    {
        std::filesystem::path locked = m_folder.Write("exe/Locked.xml", "x");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        FileSpec spec(L"Locked", L".xml");
        EXPECT_TRUE(fileSystem.Find(spec));
        EXPECT_EQ(fileSystem.Open(spec, FileAccessRead, FileOpenExisting), nullptr);
    }
}

TEST_F(FileSystemTest, ProfileRecordsComeOnlyFromTheirOwnFolder)
{
    std::filesystem::path user = m_folder.Path() / "home/.local/share/Zorb/Quillbeck";
    m_folder.Write("home/.local/share/Zorb/Quillbeck/USR1.TMP/CursorData.uad", "one");
    std::filesystem::create_directories(user / "USR2.TMP");
    FileSystem& fileSystem = Started();

    // The record is opened through an absolute folder under the user root, and the folder is
    // rewritten to "USR1.TMP".
    FileSpec own(3, Wide(user / "USR1.TMP"), L"CursorData", L".uad");
    IStream* stream = fileSystem.Open(own, FileAccessRead, FileOpenExisting);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ReadStream(*stream), "one");
    EXPECT_EQ(own.GetFolder(), L"USR1.TMP");
    fileSystem.Close(stream);

    FileSpec other(3, Wide(user / "USR2.TMP"), L"CursorData", L".uad");
    // USR2.TMP has no record, and the one under the same name in USR1.TMP is not used instead.
    // Find and the read fail, while a create writes a new file inside USR2.TMP.
    EXPECT_FALSE(fileSystem.Find(other));
    EXPECT_EQ(fileSystem.Open(other, FileAccessRead, FileOpenExisting), nullptr);
    stream = fileSystem.Open(other, FileAccessWrite, FileCreateAlways);
    ASSERT_NE(stream, nullptr);
    fileSystem.Close(stream);
    EXPECT_TRUE(std::filesystem::exists(user / "USR2.TMP/CursorData.uad"));
}

TEST_F(FileSystemTest, NothingIsFoundAfterShutdown)
{
    FileSystem& fileSystem = Started();
    FileSpec spec(L"game", L".xml");
    EXPECT_TRUE(fileSystem.Find(spec));
    // After Shutdown, a file that was just found is neither found nor opened, even with
    // FileOpenAlways.
    fileSystem.Shutdown();
    FileSpec again(L"game", L".xml");
    EXPECT_FALSE(fileSystem.Find(again));
    EXPECT_EQ(fileSystem.Open(again, FileAccessRead, FileOpenAlways), nullptr);
}
} // namespace
