// Picks the decoder for sample and stream data by its first bytes.
#include "Platform/Audio/AudioDecoders.h"

#include <cstring>

namespace Brantle::Platform
{
namespace
{
bool StartsWith(const std::uint8_t* data, std::size_t size, const char* magic)
{
    std::size_t length = std::strlen(magic);
    return size >= length && std::memcmp(data, magic, length) == 0;
}

bool IsUsable(const std::unique_ptr<IAudioDecoder>& decoder)
{
    return decoder && (decoder->GetChannels() == 1 || decoder->GetChannels() == 2) &&
           decoder->GetRate() >= 1000 && decoder->GetRate() <= 384000;
}
} // namespace

std::unique_ptr<IAudioDecoder> OpenSoundDecoder(const std::uint8_t* data, std::size_t size)
{
    if (!data || size == 0)
        return nullptr;
    std::unique_ptr<IAudioDecoder> decoder;
    if (StartsWith(data, size, "OggS"))
        decoder = OpenVorbisDecoder(data, size); // only Vorbis: libsndfile leaks on damaged Ogg files
    else if (!StartsWith(data, size, "RIFF") && !StartsWith(data, size, "FORM"))
        decoder = OpenMpegDecoder(data, size);
    if (!decoder && !StartsWith(data, size, "OggS"))
        decoder = OpenSoundFileDecoder(data, size);
    return IsUsable(decoder) ? std::move(decoder) : nullptr;
}
} // namespace Brantle::Platform
