// MPEG audio through libmpg123, reading from memory, decoded to floats.
#include "Platform/Audio/AudioDecoders.h"
#include "Platform/Audio/MemoryCursor.h"

#include <mpg123.h>

#include <mutex>

namespace Brantle::Platform
{
namespace
{
// Wraps an mpg123 handle that reads the compressed bytes through a MemoryCursor and delivers only
// 32-bit float frames, interleaved, at the stream's own rate and channel count; Open must succeed
// before any other method is used.
class MpegDecoder final : public IAudioDecoder
{
public:
    MpegDecoder(const std::uint8_t* data, std::size_t size) : m_cursor(data, size) {}

    ~MpegDecoder() override
    {
        // The handle is closed here, before the member cursor it reads from is destroyed.
        if (m_handle)
        {
            mpg123_close(m_handle);
            mpg123_delete(m_handle);
        }
    }

    bool Open()
    {
        static std::once_flag initialised;
        // Library setup runs once for all decoders, even when several open on different threads at
        // the same time.
        std::call_once(initialised, [] { mpg123_init(); });

        int error = MPG123_OK;
        m_handle = mpg123_new(nullptr, &error);
        if (!m_handle)
            return false;
        mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        // Every rate the library knows, mono or stereo, always as floats.
        mpg123_format_none(m_handle);
        // Clearing the accepted formats first is what leaves float as the only encoding; the rate
        // and channel count stay whatever the stream has.
        const long* rates = nullptr;
        std::size_t rateCount = 0;
        mpg123_rates(&rates, &rateCount);
        for (std::size_t i = 0; i < rateCount; ++i)
            mpg123_format(m_handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
        if (mpg123_replace_reader_handle(m_handle, &ReadCallback, &SeekCallback, nullptr) != MPG123_OK)
            return false;
        // The cursor's address becomes the handle that mpg123 passes back to ReadCallback and
        // SeekCallback as source.
        if (mpg123_open_handle(m_handle, &m_cursor) != MPG123_OK)
            return false;
        long rate = 0;
        int encoding = 0;
        // The first frame's format is read here so that Read can size its frames in bytes.
        if (mpg123_getformat(m_handle, &rate, &m_channels, &encoding) != MPG123_OK ||
            encoding != MPG123_ENC_FLOAT_32)
            return false;
        m_rate = static_cast<int>(rate);
        return true;
    }

    int GetRate() const override { return m_rate; }
    int GetChannels() const override { return m_channels; }

    std::size_t Read(float* out, std::size_t frames) override
    {
        // mpg123 counts in bytes: a stereo frame is 8 bytes, so 1024 frames ask for 8192.
        const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(m_channels);
        std::size_t written = 0;
        while (written < frames && !m_ended)
        {
            std::size_t done = 0;
            int result = mpg123_read(m_handle, reinterpret_cast<unsigned char*>(out + written * m_channels),
                                     (frames - written) * frameBytes, &done);
            written += done / frameBytes;
            // A format change may come with decoded bytes, already counted above; when the layout
            // is unchanged the loop just reads on.
            if (result == MPG123_NEW_FORMAT)
            {
                long rate = 0;
                int channels = 0;
                int encoding = 0;
                mpg123_getformat(m_handle, &rate, &channels, &encoding);
                if (rate != m_rate || channels != m_channels || encoding != MPG123_ENC_FLOAT_32)
                    m_ended = true; // a layout change mid-file ends the sound
            }
            else if (result != MPG123_OK || done == 0)
                m_ended = true;
        }
        return written;
    }

    bool Rewind() override
    {
        // The seek is in samples from the start; clearing m_ended lets Read decode again.
        if (mpg123_seek(m_handle, 0, SEEK_SET) < 0)
            return false;
        m_ended = false;
        return true;
    }

private:
    static mpg123_ssize_t ReadCallback(void* source, void* out, std::size_t bytes)
    {
        return static_cast<mpg123_ssize_t>(static_cast<MemoryCursor*>(source)->Read(out, bytes));
    }

    static off_t SeekCallback(void* source, off_t offset, int whence)
    {
        auto* cursor = static_cast<MemoryCursor*>(source);
        if (!cursor->Seek(offset, whence))
            return -1;
        return static_cast<off_t>(cursor->Tell());
    }

    MemoryCursor m_cursor;
    mpg123_handle* m_handle = nullptr;
    bool m_ended = false;
    int m_rate = 0;
    int m_channels = 0;
};

// An ID3v2 tag or an MPEG frame sync with a valid layer, bit rate and rate index.
bool LooksLikeMpeg(const std::uint8_t* data, std::size_t size)
{
    // An ID3v2 header is 10 bytes long, so a shorter block is not taken as a tag.
    if (size >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3')
        return true;
    // A frame starts with eleven set sync bits: all of the first byte and the top three bits of
    // the second.
    if (size < 4 || data[0] != 0xFF || (data[1] & 0xE0) != 0xE0)
        return false;
    int version = (data[1] >> 3) & 3;
    int layer = (data[1] >> 1) & 3;
    int bitrate = data[2] >> 4;
    int rate = (data[2] >> 2) & 3;
    // These values are the ones the MPEG audio header marks as reserved or invalid.
    return version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}
} // namespace

std::unique_ptr<IAudioDecoder> OpenMpegDecoder(const std::uint8_t* data, std::size_t size)
{
    // Sniffing first keeps non-MPEG data away from the library; when Open fails, the decoder's
    // destructor releases the handle.
    if (!LooksLikeMpeg(data, size))
        return nullptr;
    auto decoder = std::make_unique<MpegDecoder>(data, size);
    if (!decoder->Open())
        return nullptr;
    return decoder;
}
} // namespace Brantle::Platform
