// WAV, AIFF and the other formats of libsndfile, reading from memory.
#include "Platform/Audio/AudioDecoders.h"
#include "Platform/Audio/MemoryCursor.h"

#include <sndfile.h>

namespace Brantle::Platform
{
namespace
{
// Opens the data with libsndfile through virtual I/O callbacks over a MemoryCursor, so any format
// the library recognises is read straight from memory as interleaved floats.
class SoundFileDecoder final : public IAudioDecoder
{
public:
    SoundFileDecoder(const std::uint8_t* data, std::size_t size) : m_cursor(data, size) {}

    ~SoundFileDecoder() override
    {
        if (m_file)
            sf_close(m_file);
    }

    bool Open()
    {
        SF_VIRTUAL_IO io{};
        io.get_filelen = &LengthCallback;
        io.seek = &SeekCallback;
        io.read = &ReadCallback;
        io.write = &WriteCallback;
        io.tell = &TellCallback;
        // The info block starts zeroed because libsndfile, when reading, takes the format from the
        // data and fills in rate and channels.
        SF_INFO info{};
        m_file = sf_open_virtual(&io, SFM_READ, &info, &m_cursor);
        if (!m_file)
            return false;
        m_rate = info.samplerate;
        m_channels = info.channels;
        return true;
    }

    int GetRate() const override { return m_rate; }
    int GetChannels() const override { return m_channels; }

    std::size_t Read(float* out, std::size_t frames) override
    {
        sf_count_t got = sf_readf_float(m_file, out, static_cast<sf_count_t>(frames));
        // A negative or zero count from libsndfile both come back as 0, which StreamSource takes
        // as the end of the data.
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }

    // sf_seek returns the new frame offset, so success at frame 0 is exactly 0.
    bool Rewind() override { return sf_seek(m_file, 0, SEEK_SET) == 0; }

private:
    static sf_count_t LengthCallback(void* source)
    {
        return static_cast<sf_count_t>(static_cast<MemoryCursor*>(source)->Size());
    }

    static sf_count_t SeekCallback(sf_count_t offset, int whence, void* source)
    {
        auto* cursor = static_cast<MemoryCursor*>(source);
        if (!cursor->Seek(offset, whence))
            return -1;
        return static_cast<sf_count_t>(cursor->Tell());
    }

    static sf_count_t ReadCallback(void* out, sf_count_t bytes, void* source)
    {
        // A non-positive count is answered before the cast, which would otherwise turn a negative
        // into a huge size.
        if (bytes <= 0)
            return 0;
        return static_cast<sf_count_t>(
            static_cast<MemoryCursor*>(source)->Read(out, static_cast<std::size_t>(bytes)));
    }

    // Writes store nothing and report 0 bytes; the file is opened for reading only.
    static sf_count_t WriteCallback(const void*, sf_count_t, void*) { return 0; }

    static sf_count_t TellCallback(void* source)
    {
        return static_cast<sf_count_t>(static_cast<MemoryCursor*>(source)->Tell());
    }

    MemoryCursor m_cursor;
    SNDFILE* m_file = nullptr;
    int m_rate = 0;
    int m_channels = 0;
};
} // namespace

std::unique_ptr<IAudioDecoder> OpenSoundFileDecoder(const std::uint8_t* data, std::size_t size)
{
    auto decoder = std::make_unique<SoundFileDecoder>(data, size);
    if (!decoder->Open())
        return nullptr;
    return decoder;
}
} // namespace Brantle::Platform
