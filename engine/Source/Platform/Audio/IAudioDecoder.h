// A decoder of one sound held in memory. The mixer pulls frames from it, either
// all at once (samples) or a buffer at a time on the audio thread (streams and
// tracker music), always under the mixer's lock, so a decoder is used by one
// thread at a time.
#pragma once

#include <cstddef>

namespace Brantle::Platform
{
class IAudioDecoder
{
public:
    virtual ~IAudioDecoder() = default;

    // Frames per second of the decoded data.
    virtual int GetRate() const = 0;
    // 1 (mono) or 2 (interleaved left, right).
    virtual int GetChannels() const = 0;
    // Decodes up to frames frames into out as floats in -1..1 (GetChannels()
    // values per frame). Returns the frames written; 0 at the end of the data
    // and after a decoding error, which ends the sound. Never throws.
    virtual std::size_t Read(float* out, std::size_t frames) = 0;
    // Goes back to the first frame; false when the decoder cannot.
    virtual bool Rewind() = 0;
};
} // namespace Brantle::Platform
