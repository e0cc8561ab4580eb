// Ogg Vorbis through libvorbisfile, reading from memory.
#include "Platform/Audio/AudioDecoders.h"
#include "Platform/Audio/MemoryCursor.h"

#include <algorithm>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Brantle::Platform
{
namespace
{
// Decodes Ogg Vorbis from memory with vorbisfile over a MemoryCursor, interleaving its per-channel
// output into float frames. It opens seekable when it can and front to back otherwise, which
// decides how Rewind restarts.
class VorbisDecoder final : public IAudioDecoder
{
public:
    VorbisDecoder(const std::uint8_t* data, std::size_t size) : m_cursor(data, size) {}

    ~VorbisDecoder() override
    {
        if (m_open)
            ov_clear(&m_file);
    }

    // A file cut short fails the seekable opening (which reads the last page);
    // it is then read front to back, and rewinding opens it again.
    bool Open()
    {
        if (OpenFile(true) || OpenFile(false))
        {
            // ov_info with -1 takes the current link, whose rate and channels are then reported
            // for the whole decode.
            const vorbis_info* info = ov_info(&m_file, -1);
            if (!info)
                return false;
            m_rate = static_cast<int>(info->rate);
            m_channels = info->channels;
            return true;
        }
        return false;
    }

    int GetRate() const override { return m_rate; }
    int GetChannels() const override { return m_channels; }

    std::size_t Read(float* out, std::size_t frames) override
    {
        std::size_t written = 0;
        int holes = 0;
        while (written < frames && !m_ended)
        {
            float** pcm = nullptr;
            int link = 0;
            // Each request is capped at 4096 frames; ov_read_float may return fewer, and the loop
            // runs until frames are written or the data ends.
            long want = static_cast<long>(std::min<std::size_t>(frames - written, 4096));
            long got = ov_read_float(&m_file, &pcm, static_cast<int>(want), &link);
            // Up to 63 holes per call are skipped; the 64th falls through and, being negative,
            // ends the sound like any other error or the end of data.
            if (got == OV_HOLE && ++holes < 64)
                continue; // a gap in the pages: the decoder resynchronises
            if (got <= 0)
            {
                m_ended = true;
                break;
            }
            const vorbis_info* info = ov_info(&m_file, link);
            if (!info || info->channels != m_channels)
            {
                // A chained file whose next link has another layout ends here.
                m_ended = true;
                break;
            }
            // ov_read_float gives one array per channel, so samples are interleaved: with two
            // channels, the right sample of chunk frame 3 lands at out[(written + 3) * 2 + 1].
            for (long frame = 0; frame < got; ++frame)
                for (int channel = 0; channel < m_channels; ++channel)
                    out[(written + frame) * m_channels + channel] = pcm[channel][frame];
            written += static_cast<std::size_t>(got);
        }
        return written;
    }

    bool Rewind() override
    {
        m_ended = false;
        if (m_seekable)
            return ov_pcm_seek(&m_file, 0) == 0;
        // An unseekable file is closed and opened again from byte 0; the layout must match what
        // GetRate and GetChannels already reported, or the sound ends.
        ov_clear(&m_file);
        m_open = false;
        m_cursor.Seek(0, SEEK_SET);
        const vorbis_info* info = OpenFile(false) ? ov_info(&m_file, -1) : nullptr;
        if (!info || info->channels != m_channels || info->rate != m_rate)
        {
            m_ended = true;
            return false;
        }
        return true;
    }

private:
    bool OpenFile(bool seekable)
    {
        // The cursor is reset because a failed seekable attempt may have left it anywhere.
        m_cursor.Seek(0, SEEK_SET);
        ov_callbacks callbacks{};
        callbacks.read_func = &ReadCallback;
        // Without a seek callback vorbisfile treats the stream as unseekable, which is how the
        // front-to-back opening is made.
        callbacks.seek_func = seekable ? &SeekCallback : nullptr;
        callbacks.close_func = nullptr;
        callbacks.tell_func = &TellCallback;
        int result = ov_open_callbacks(&m_cursor, &m_file, nullptr, 0, callbacks);
        // A failed opening may leave parts allocated.
        if (result != 0)
        {
            ov_clear(&m_file);
            return false;
        }
        // m_open tells the destructor that m_file holds a file to clear.
        m_open = true;
        m_seekable = seekable;
        return true;
    }

    static std::size_t ReadCallback(void* out, std::size_t size, std::size_t count, void* source)
    {
        if (size == 0)
            return 0;
        // Like fread, the answer counts whole items of size bytes; a zero size is answered first
        // to avoid dividing by it.
        return static_cast<MemoryCursor*>(source)->Read(out, size * count) / size;
    }

    static int SeekCallback(void* source, ogg_int64_t offset, int whence)
    {
        // vorbisfile expects 0 for success and -1 for failure, as fseek gives.
        return static_cast<MemoryCursor*>(source)->Seek(offset, whence) ? 0 : -1;
    }

    static long TellCallback(void* source)
    {
        return static_cast<long>(static_cast<MemoryCursor*>(source)->Tell());
    }

    MemoryCursor m_cursor;
    OggVorbis_File m_file{};
    bool m_open = false;
    bool m_seekable = false;
    bool m_ended = false;
    int m_rate = 0;
    int m_channels = 0;
};
} // namespace

std::unique_ptr<IAudioDecoder> OpenVorbisDecoder(const std::uint8_t* data, std::size_t size)
{
    auto decoder = std::make_unique<VorbisDecoder>(data, size);
    if (!decoder->Open())
        return nullptr;
    return decoder;
}
} // namespace Brantle::Platform
