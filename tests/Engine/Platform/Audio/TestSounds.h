// Sound files made at test time: tones encoded by libsndfile into memory (WAV,
// AIFF, Ogg Vorbis, MP3) and a small four-channel tracker module assembled
// byte by byte. Shared by the audio tests and the mixing benchmark.
#pragma once

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSounds
{
// libsndfile virtual I/O over a growing byte vector.
class MemoryFile
{
public:
    std::vector<std::uint8_t> bytes;

    SF_VIRTUAL_IO Io()
    {
        SF_VIRTUAL_IO io{};
        io.get_filelen = [](void* user) -> sf_count_t
        { return static_cast<sf_count_t>(Self(user).bytes.size()); };
        io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t
        {
            MemoryFile& file = Self(user);
            sf_count_t base = whence == SEEK_SET   ? 0
                              : whence == SEEK_CUR ? file.m_position
                                                   : static_cast<sf_count_t>(file.bytes.size());
            file.m_position = std::max<sf_count_t>(0, base + offset);
            return file.m_position;
        };
        io.read = [](void* out, sf_count_t count, void* user) -> sf_count_t
        {
            MemoryFile& file = Self(user);
            sf_count_t available = static_cast<sf_count_t>(file.bytes.size()) - file.m_position;
            sf_count_t n = std::max<sf_count_t>(0, std::min(count, available));
            if (n > 0)
                std::memcpy(out, file.bytes.data() + file.m_position, static_cast<std::size_t>(n));
            file.m_position += n;
            return n;
        };
        io.write = [](const void* in, sf_count_t count, void* user) -> sf_count_t
        {
            MemoryFile& file = Self(user);
            std::size_t end = static_cast<std::size_t>(file.m_position + count);
            if (file.bytes.size() < end)
                file.bytes.resize(end);
            std::memcpy(file.bytes.data() + file.m_position, in, static_cast<std::size_t>(count));
            file.m_position += count;
            return count;
        };
        io.tell = [](void* user) -> sf_count_t { return Self(user).m_position; };
        return io;
    }

private:
    static MemoryFile& Self(void* user) { return *static_cast<MemoryFile*>(user); }
    sf_count_t m_position = 0;
};

// Opens a libsndfile writer on memory, hands it to write, and returns the file.
template <class Write> std::vector<std::uint8_t> Encode(int format, int rate, int channels, Write write)
{
    MemoryFile file;
    SF_VIRTUAL_IO io = file.Io();
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sound)
        throw std::runtime_error(std::string("sndfile cannot write: ") + sf_strerror(nullptr));
    write(sound);
    sf_close(sound);
    return file.bytes;
}

// Encodes interleaved floats (-1..1) as a whole file of the libsndfile format.
inline std::vector<std::uint8_t> Encode(int format, int rate, int channels, const std::vector<float>& frames)
{
    return Encode(
        format, rate, channels,
        [&](SNDFILE* sound)
        { sf_writef_float(sound, frames.data(), static_cast<sf_count_t>(frames.size()) / channels); });
}

inline constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
inline constexpr int kAiff16 = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
inline constexpr int kOggVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
inline constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

// A sine tone, the same on every channel.
inline std::vector<float> Sine(double frequency, double seconds, int rate, int channels, float amplitude)
{
    std::size_t count = static_cast<std::size_t>(seconds * rate);
    std::vector<float> frames(count * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < count; ++i)
    {
        float value =
            amplitude * static_cast<float>(std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / rate));
        for (int channel = 0; channel < channels; ++channel)
            frames[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] = value;
    }
    return frames;
}

// White noise from a fixed seed: it does not compress, so encoded files span many pages or frames.
inline std::vector<float> Noise(double seconds, int rate, int channels, float amplitude)
{
    std::vector<float> frames(static_cast<std::size_t>(seconds * rate) * static_cast<std::size_t>(channels));
    std::uint32_t state = 12345;
    for (float& value : frames)
    {
        state = state * 1664525u + 1013904223u;
        value = amplitude * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    return frames;
}

// A 16-bit WAV file holding exactly these interleaved values.
inline std::vector<std::uint8_t> Wav16(const std::vector<std::int16_t>& values, int rate, int channels)
{
    return Encode(
        SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, channels,
        [&](SNDFILE* sound)
        { sf_writef_short(sound, values.data(), static_cast<sf_count_t>(values.size()) / channels); });
}

// A four-channel module ("M.K.") of one pattern: a looped square-wave
// instrument plays a chord on the first rows, and a pattern break on row
// rows - 1 ends the song after rows rows (speed 6 at 125 BPM: 0.12 s per row).
inline std::vector<std::uint8_t> TrackerModule(int rows)
{
    std::vector<std::uint8_t> module;
    module.reserve(2048 + 64 * 16);
    auto put = [&](const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        module.insert(module.end(), bytes, bytes + size);
    };
    auto putBig16 = [&](unsigned value)
    {
        module.push_back(static_cast<std::uint8_t>(value >> 8));
        module.push_back(static_cast<std::uint8_t>(value));
    };
    char title[20] = "test module";
    put(title, sizeof title);
    const unsigned sampleWords = 32; // 64 bytes: two square-wave periods
    for (int sample = 0; sample < 31; ++sample)
    {
        char name[22] = {};
        put(name, sizeof name);
        putBig16(sample == 0 ? sampleWords : 0);
        module.push_back(0);                     // finetune
        module.push_back(sample == 0 ? 64 : 0);  // volume
        putBig16(0);                             // loop start
        putBig16(sample == 0 ? sampleWords : 1); // loop length (1: none)
    }
    module.push_back(1);   // song length: one order
    module.push_back(127); // restart position
    std::uint8_t orders[128] = {};
    put(orders, sizeof orders);
    put("M.K.", 4);
    const unsigned periods[4] = {428, 339, 285, 214}; // C, E, G, C
    for (int row = 0; row < 64; ++row)
        for (int channel = 0; channel < 4; ++channel)
        {
            unsigned period = row == 0 ? periods[channel] : 0;
            unsigned sample = row == 0 ? 1 : 0;
            unsigned effect = 0, parameter = 0;
            if (row == rows - 1 && channel == 3)
                effect = 0xD; // pattern break: the song ends here
            module.push_back(static_cast<std::uint8_t>((sample & 0xF0) | (period >> 8)));
            module.push_back(static_cast<std::uint8_t>(period & 0xFF));
            module.push_back(static_cast<std::uint8_t>(((sample & 0x0F) << 4) | effect));
            module.push_back(static_cast<std::uint8_t>(parameter));
        }
    for (unsigned i = 0; i < sampleWords * 2; ++i)
        module.push_back(static_cast<std::uint8_t>((i / 16) % 2 ? -64 : 64));
    return module;
}

// Root mean square of 16-bit values.
inline double Rms(const std::int16_t* values, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i)
        sum += static_cast<double>(values[i]) * values[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}
} // namespace TestSounds
