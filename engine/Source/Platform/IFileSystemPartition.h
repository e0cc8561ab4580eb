// One searchable root of a file system (see IFileSystem).
#pragma once

namespace Brantle
{
class FileSpec;
class IStream;

class IFileSystemPartition
{
public:
    virtual ~IFileSystemPartition() = default;

    // True when the partition holds the requested file; spec is then rewritten
    // to name the file found. False (spec unchanged) when it does not, or when
    // the request would reach outside the partition's root.
    virtual bool Find(FileSpec& spec) = 0;

    // Opens the requested file with the access and disposition codes of
    // IFileSystem. Null when it cannot be opened or the request is refused.
    virtual IStream* Open(FileSpec& spec, int access, int disposition) = 0;
};
} // namespace Brantle
