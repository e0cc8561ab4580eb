// The decodes of pictures in progress, across threads: a picture is decoded
// by one thread at a time. A thread asking for a picture another thread is
// decoding waits for it and takes a copy of its result (the same file read
// with the same mask); asked with the other mask, or when that decode
// failed, it decodes after it itself (with its own messages).
//
// The start-up worker's threads, the loading thread and the UI thread (whose
// pictures waiting undecoded are decoded when first drawn) all decode
// through here. A decode must not wait for anything but the file system.
//
//   auto image = ImageDecodes::Decode(files, name, wantMask, [&] { return Read(...); });
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Brantle
{
class IFileSystem;
}

namespace Brantle::Graphics
{
class Image;

class ImageDecodes
{
public:
    using Decoder = std::function<std::unique_ptr<Image>()>;

    // decode's result, or a copy of the same picture decoded at the same time
    // by another thread. Throws what decode throws (the waiting threads then
    // decode themselves).
    static std::unique_ptr<Image> Decode(const IFileSystem* files, const std::wstring& name, bool wantMask,
                                         const Decoder& decode);

    // Threads waiting now for another's decode (tests).
    static int Waiting();
};
} // namespace Brantle::Graphics
