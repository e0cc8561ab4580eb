// The engine's file system: partitions grouped by kind, each a searchable root.
//   kinds 0 and 1: the executable's folder tree; data files are found by their
//                  bare name (any letter case) wherever they lie below it;
//   kind 2:        the shared application-data folder;
//   kind 3:        the user's application-data folder (profiles, high scores).
//
// Nothing here reports a missing file as an error: Find answers false and Open
// answers null; the loaders raise their own errors naming the file. A request
// that would reach outside its partition's root (a ".." element, an absolute
// folder elsewhere, a name with a slash) is treated as missing.
//
// Threads: the file system is built on the UI thread; afterwards Find and Open
// only read it, so the loading thread may use it while the UI thread does not
// load. Each stream is used by one thread.
#pragma once

#include <memory>

namespace Brantle
{
class FileSpec;
class IStream;

// Access codes for Open.
constexpr int FileAccessNone = 0;
constexpr int FileAccessRead = 1;
constexpr int FileAccessWrite = 2;
constexpr int FileAccessReadWrite = 3;

// Disposition codes for Open; any other value opens nothing.
constexpr int FileCreateAlways = 0; // create, replacing an existing file
constexpr int FileCreateNew = 1;    // create, failing if it exists
constexpr int FileOpenAlways = 2;   // open, creating it if missing
constexpr int FileOpenExisting = 3; // open an existing file only

class IFileSystem
{
public:
    virtual ~IFileSystem() = default;

    // Builds the partitions (and their indexes).
    virtual void Init() = 0;
    // Drops every partition; the file system is not used afterwards.
    virtual void Shutdown() = 0;

    // Finds spec in the partitions of its kind, then opens it. With
    // FileOpenExisting a file that is not found gives null at once; with the
    // other dispositions the file is created at root/folder/name+extension.
    // Files are opened exclusively: a second open of an open file fails.
    // The caller closes the stream with Close.
    virtual IStream* Open(FileSpec& spec, int access, int disposition) = 0;
    // Closes and deletes a stream from Open (null is ignored).
    virtual void Close(IStream* stream) = 0;
    // True when a partition of spec's kind holds the file; spec is then
    // rewritten to name the file found (folder relative to the root, or "."
    // for the root itself; name and extension as on disk).
    virtual bool Find(FileSpec& spec) = 0;

    // Closes a stream through its file system when it goes out of scope.
    struct StreamCloser
    {
        IFileSystem* fileSystem = nullptr;
        void operator()(IStream* stream) const { fileSystem->Close(stream); }
    };
    using ScopedStream = std::unique_ptr<IStream, StreamCloser>;

    // Open, with the stream closed automatically.
    ScopedStream OpenScoped(FileSpec& spec, int access, int disposition)
    {
        return ScopedStream(Open(spec, access, disposition), StreamCloser{this});
    }
};
} // namespace Brantle
