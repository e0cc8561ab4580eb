// The decoder of a playing stream or music with the frames it decoded ahead,
// doubled to stereo when the data is mono. The mixer reads frames by their
// number from the start of the data and asks for more before it runs out.
// Used under the mixer's lock, on whichever thread holds it.
#pragma once

#include "Platform/Audio/IAudioDecoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Brantle::Platform
{
class StreamSource
{
public:
    // A stream over a whole sound file, which the source keeps; null when the
    // data is not a sound file the engine decodes.
    static std::unique_ptr<StreamSource> OpenSound(std::vector<std::uint8_t> bytes);
    // A tracker module (copied by the decoder); null when it is not one.
    static std::unique_ptr<StreamSource> OpenTracker(const std::uint8_t* data, std::size_t size);

    int GetRate() const { return m_decoder->GetRate(); }

    // Keeps frame and what follows, and decodes after it until the look-ahead
    // buffer is full or the data ends. Frames before frame are dropped; when
    // the data ends before frame, End() is where it ended.
    void Fill(std::size_t frame);
    // Back to the first frame, with nothing decoded.
    void Rewind();

    // Decoded frames are First() .. End() - 1.
    std::size_t First() const { return m_first; }
    std::size_t End() const { return m_first + m_frames; }
    // The decoder has delivered its last frame.
    bool Ended() const { return m_ended; }
    // Frames decoded since the last rewind: 0 means empty data.
    std::uint64_t DecodedSinceRewind() const { return m_decodedSinceRewind; }
    // Left and right of a decoded frame.
    const float* Frame(std::size_t frame) const { return m_buffer.data() + 2 * (frame - m_first); }

private:
    StreamSource() = default;
    std::size_t Decode(float* stereo, std::size_t frames);

    std::vector<std::uint8_t> m_bytes; // before the decoder, which reads them
    std::unique_ptr<IAudioDecoder> m_decoder;
    std::vector<float> m_buffer;  // stereo frames m_first .. m_first + m_frames - 1
    std::vector<float> m_scratch; // mono frames before they are doubled
    std::size_t m_first = 0;
    std::size_t m_frames = 0;
    std::uint64_t m_decodedSinceRewind = 0;
    bool m_ended = false;
};
} // namespace Brantle::Platform
