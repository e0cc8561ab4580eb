// Decodes a JPEG file (through libjpeg) into 32-bit ARGB pixels with alpha
// 255: colour files as they are, grey files as equal red, green and blue, and
// four-component files converted from CMYK (stored inverted when the file
// carries an Adobe marker, as Adobe's programs write them).
//
// The data comes straight from the stream's memory when the stream can hand
// it out (IStream::CanReadOptimized), else in 4096-byte reads. A file that
// ends early is finished with a fake end-of-image marker (libjpeg's warning
// goes to the log), so the rows not in the file come out grey.
#pragma once

#include <cstdint>
#include <memory>

namespace Brantle
{
class IStream;
}

namespace Brantle::Graphics
{
class JpegFile
{
public:
    // Reads from the stream's current position. Returns width * height pixels
    // (zero-initialised before decoding) and sets width and height; null,
    // with width and height 0, when:
    // - libjpeg raises a fatal error (not a JPEG, damaged beyond repair): the
    //   message is shown in a message box titled "JPEG Fatal Error";
    // - the size is beyond ImageLimits.h (logged; nothing allocated for it);
    // - the colour space is not grey, colour or CMYK (logged);
    // - the pixels cannot be allocated ("JpegFile :\nOut of memory" on stdout).
    // Never throws.
    static std::unique_ptr<std::uint32_t[]> Read(IStream& stream, int& width, int& height);
};
} // namespace Brantle::Graphics
