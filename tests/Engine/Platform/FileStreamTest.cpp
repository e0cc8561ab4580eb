/*
 * Checks FileStream, the engine's file-backed stream, against files in a temporary folder. The
 * fixture writes a ten-byte file of digits and opens it with a chosen access value. The tests
 * cover seek and tell, including offsets out of range and an unknown origin, reads cut short at
 * the end, which access values allow reading or writing, a large write read back whole, the
 * ReadOptimized exception, and how opens interact with flock locks held elsewhere. Table rows run
 * under SCOPED_TRACE, so a failing row names its inputs.
 */
#include "Platform/FileStream.h"
#include "Base/EngineError.h"
#include "Platform/IFileSystem.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace Brantle;
using Brantle::Platform::FileStream;

namespace
{
class FileStreamTest : public ::testing::Test
{
protected:
    std::unique_ptr<FileStream> OpenDigits(int access)
    {
        // The file is rewritten on every call, so each table row starts from "0123456789" even
        // after an earlier row wrote into it.
        m_folder.Write("digits.bin", "0123456789");
        return FileStream::Open(m_folder.Path() / "digits.bin", access, FileOpenExisting);
    }

    TempFolder m_folder;
};

TEST_F(FileStreamTest, SeekTellAndEndOfFile)
{
    auto stream = OpenDigits(FileAccessRead);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetSize(), 10u);
    EXPECT_TRUE(stream->CanSeek());
    EXPECT_FALSE(stream->CanReadOptimized());

    struct Case
    {
        int origin;
        int offset;
        int position; // Seek's answer; -1 leaves the position where it was
        int tell;
        bool eof;
    };
    // The rows run in order on one stream, so each row starts where the previous one left the
    // position. A position at or past the size (10, then 15) reports end of file. Origin 9 from
    // position 15 lands on 2, the same as seeking from the beginning. The last two rows would go
    // below zero: Seek answers -1 and the position stays at 2.
    const std::vector<Case> cases = {
        {IStream::SeekBegin, 4, 4, 4, false},
        {IStream::SeekCurrent, 3, 7, 7, false},
        {IStream::SeekCurrent, -2, 5, 5, false},
        {IStream::SeekEnd, 0, 10, 10, true},
        {IStream::SeekEnd, -1, 9, 9, false},
        {IStream::SeekBegin, 15, 15, 15, true},
        {9, 2, 2, 2, false},
        {IStream::SeekBegin, -1, -1, 2, false},
        {IStream::SeekCurrent, -3, -1, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " offset " << c.offset);
        EXPECT_EQ(stream->Seek(c.origin, c.offset), c.position);
        EXPECT_EQ(stream->Tell(), c.tell);
        EXPECT_EQ(stream->IsEOF(), c.eof);
    }

    // The table leaves the position at 2, so three bytes read give "234".
    char buffer[4] = {};
    int read = -1;
    EXPECT_TRUE(stream->Read(buffer, 3, &read));
    EXPECT_EQ(read, 3);
    EXPECT_EQ(std::string(buffer, 3), "234");
}

TEST_F(FileStreamTest, ReadStopsAtTheEnd)
{
    auto stream = OpenDigits(FileAccessRead);
    ASSERT_TRUE(stream);
    // From offset 8 only two bytes remain. A request for 20 still succeeds with read = 2, a read
    // at the end succeeds with zero, and a zero-length read accepts a null count.
    stream->Seek(IStream::SeekBegin, 8);
    char buffer[20] = {};
    int read = -1;
    EXPECT_TRUE(stream->Read(buffer, 20, &read));
    EXPECT_EQ(read, 2);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_TRUE(stream->IsEOF());
    EXPECT_TRUE(stream->Read(buffer, 20, &read));
    EXPECT_EQ(read, 0);
    EXPECT_TRUE(stream->Read(buffer, 0, nullptr));
}

TEST_F(FileStreamTest, AccessDecidesWhatTheStreamMayDo)
{
    struct Case
    {
        int access;
        bool canRead;
        bool canWrite;
    };
    // Only the four named access values grant anything: 7 and -1 allow neither reading nor
    // writing. A refused Read or Write returns false and sets the count to 0.
    const std::vector<Case> cases = {
        {FileAccessNone, false, false},
        {FileAccessRead, true, false},
        {FileAccessWrite, false, true},
        {FileAccessReadWrite, true, true},
        {7, false, false},
        {-1, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "access " << c.access);
        auto stream = OpenDigits(c.access);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->CanRead(), c.canRead);
        EXPECT_EQ(stream->CanWrite(), c.canWrite);
        char buffer[2] = {};
        int count = -1;
        EXPECT_EQ(stream->Read(buffer, 2, &count), c.canRead);
        EXPECT_EQ(count, c.canRead ? 2 : 0);
        stream->Seek(IStream::SeekBegin, 0);
        EXPECT_EQ(stream->Write("ab", 2, &count), c.canWrite);
        EXPECT_EQ(count, c.canWrite ? 2 : 0);
        // Closing the stream before reading the file back makes the check see what reached disk. A
        // write at offset 0 replaces the first two digits.
        stream.reset();
        EXPECT_EQ(TempFolder::ReadAll(m_folder.Path() / "digits.bin"),
                  c.canWrite ? "ab23456789" : "0123456789");
    }
}

TEST_F(FileStreamTest, WriteDeliversEverything)
{
    // Just over 3 MiB, filled with i * 31 truncated to char. A write that delivered only part of
    // the buffer, or delivered it out of order, fails the size check or the byte comparison.
    std::vector<char> data(3 * 1024 * 1024 + 17);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31);
    auto stream = FileStream::Open(m_folder.Path() / "big.bin", FileAccessReadWrite, FileCreateAlways);
    ASSERT_TRUE(stream);
    int written = 0;
    EXPECT_TRUE(stream->Write(data.data(), static_cast<int>(data.size()), &written));
    EXPECT_EQ(written, static_cast<int>(data.size()));
    EXPECT_EQ(stream->GetSize(), data.size());
    EXPECT_TRUE(stream->IsEOF());

    std::vector<char> back(data.size());
    int read = 0;
    EXPECT_EQ(stream->Seek(IStream::SeekBegin, 0), 0);
    EXPECT_TRUE(stream->Read(back.data(), static_cast<int>(back.size()), &read));
    EXPECT_EQ(read, static_cast<int>(data.size()));
    EXPECT_EQ(back, data);

    // Negative sizes are refused: Write reports zero written, and Read fails as well.
    EXPECT_FALSE(stream->Write(data.data(), -1, &written));
    EXPECT_EQ(written, 0);
    EXPECT_FALSE(stream->Read(back.data(), -5, &read));
}

TEST_F(FileStreamTest, ReadOptimizedIsNotImplemented)
{
    auto stream = OpenDigits(FileAccessRead);
    ASSERT_TRUE(stream);
    const void* data = nullptr;
    int read = 0;
    try
    {
        stream->ReadOptimized(&data, 4, &read);
        FAIL() << "ReadOptimized returned";
    }
    catch (const engine_error& error)
    {
        EXPECT_STREQ(error.what(), "FileStream does not implement ReadOptimized.");
    }
}

// Within the program a file is open once; another program (here a descriptor
// of our own holding an flock) may read alongside a reader, never alongside a
// writer.
TEST_F(FileStreamTest, ReadersShareWithOtherProgramsWritersDoNot)
{
    m_folder.Write("shared.bin", "x");
    const auto path = m_folder.Path() / "shared.bin";
    {
        // While this stream lives, the same path cannot be opened again in the program, even just
        // for reading. The block closes it before the lock cases.
        auto first = FileStream::Open(path, FileAccessRead, FileOpenExisting);
        ASSERT_TRUE(first);
        EXPECT_FALSE(FileStream::Open(path, FileAccessRead, FileOpenExisting));
    }

    struct Case
    {
        int otherLock;
        int access;
        bool opens;
    };
    // Each row holds an flock on a separate descriptor, taken with LOCK_NB so that setup cannot
    // hang. A shared lock lets only read-only opens through, and an exclusive lock refuses even
    // those.
    const std::vector<Case> cases = {
        {LOCK_SH, FileAccessRead, true},
        {LOCK_SH, FileAccessWrite, false},
        {LOCK_SH, FileAccessReadWrite, false},
        {LOCK_EX, FileAccessRead, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "lock " << c.otherLock << " access " << c.access);
        int other = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(flock(other, c.otherLock | LOCK_NB), 0);
        EXPECT_EQ(static_cast<bool>(FileStream::Open(path, c.access, FileOpenExisting)), c.opens);
        // Closing the descriptor drops its flock before the retry.
        close(other);
        // A refused open leaves nothing behind: the file opens once the other is gone.
        EXPECT_TRUE(FileStream::Open(path, c.access, FileOpenExisting));
    }
}
} // namespace
