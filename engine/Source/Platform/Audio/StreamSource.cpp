/*
 * Keeps a window of decoded stereo frames ahead of a play position and slides it forward as the
 * mixer asks. The factories pair a decoder with a buffer of kLookAheadFrames stereo frames. Fill
 * moves the window to a frame and decodes until it is full or the data ends. Decode makes the
 * output stereo, doubling mono through m_scratch.
 */
#include "Platform/Audio/StreamSource.h"
#include "Platform/Audio/AudioDecoders.h"

#include <algorithm>
#include <cstring>

namespace Brantle::Platform
{
namespace
{
// Frames decoded ahead of the play position: about 46 ms.
constexpr std::size_t kLookAheadFrames = 2048;
} // namespace

std::unique_ptr<StreamSource> StreamSource::OpenSound(std::vector<std::uint8_t> bytes)
{
    std::unique_ptr<StreamSource> source(new StreamSource);
    // The bytes are moved into the source before the decoder opens, so the pointer it gets stays
    // in memory the source owns.
    source->m_bytes = std::move(bytes);
    source->m_decoder = OpenSoundDecoder(source->m_bytes.data(), source->m_bytes.size());
    if (!source->m_decoder)
        return nullptr;
    source->m_buffer.resize(kLookAheadFrames * 2);
    if (source->m_decoder->GetChannels() == 1)
        source->m_scratch.resize(kLookAheadFrames);
    return source;
}

std::unique_ptr<StreamSource> StreamSource::OpenTracker(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<StreamSource> source(new StreamSource);
    source->m_decoder = OpenTrackerDecoder(data, size);
    if (!source->m_decoder)
        return nullptr;
    source->m_buffer.resize(kLookAheadFrames * 2);
    return source;
}

void StreamSource::Fill(std::size_t frame)
{
    // frame is expected at or after First(), as Frame() measures from m_first; with First() 1000
    // and End() 3048, Fill(1500) moves 1548 frames to the front (memmove, as the ranges overlap)
    // and the loop below decodes 500 more.
    if (frame < End())
    {
        std::size_t keep = End() - frame;
        std::memmove(m_buffer.data(), Frame(frame), keep * 2 * sizeof(float));
        m_first = frame;
        m_frames = keep;
    }
    else
    {
        // A step of several frames may pass the buffer's end: skip what lies
        // between, stopping short when the data ends first.
        std::size_t reached = End();
        m_frames = 0;
        while (reached < frame && !m_ended)
        {
            // Skipped frames are decoded over the buffer and thrown away, at most a buffer's worth
            // per call.
            std::size_t got = Decode(m_buffer.data(), std::min(frame - reached, kLookAheadFrames));
            if (got == 0)
                m_ended = true;
            reached += got;
            m_decodedSinceRewind += got;
        }
        m_first = reached;
    }
    while (m_frames < kLookAheadFrames && !m_ended)
    {
        std::size_t got = Decode(m_buffer.data() + 2 * m_frames, kLookAheadFrames - m_frames);
        if (got == 0)
            m_ended = true;
        m_frames += got;
        m_decodedSinceRewind += got;
    }
}

void StreamSource::Rewind()
{
    m_first = 0;
    m_frames = 0;
    m_decodedSinceRewind = 0;
    // A decoder that cannot rewind leaves the source ended, so Fill decodes nothing more.
    m_ended = !m_decoder->Rewind();
}

std::size_t StreamSource::Decode(float* stereo, std::size_t frames)
{
    if (m_decoder->GetChannels() == 2)
        return m_decoder->Read(stereo, frames);
    std::size_t got = m_decoder->Read(m_scratch.data(), frames);
    for (std::size_t i = 0; i < got; ++i)
        stereo[2 * i] = stereo[2 * i + 1] = m_scratch[i];
    return got;
}
} // namespace Brantle::Platform
