// Decoders of sound files held in memory, one per library. Each returns null
// when the data is not of its format or is damaged beyond its first frames;
// none throws. The bytes must stay alive and unchanged as long as the decoder.
#pragma once

#include "Platform/Audio/IAudioDecoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Brantle::Platform
{
// Ogg Vorbis (libvorbisfile).
std::unique_ptr<IAudioDecoder> OpenVorbisDecoder(const std::uint8_t* data, std::size_t size);
// MPEG audio layers 1-3 (libmpg123); the data must start with an ID3v2 tag or a frame header.
std::unique_ptr<IAudioDecoder> OpenMpegDecoder(const std::uint8_t* data, std::size_t size);
// WAV, AIFF and the other formats of libsndfile.
std::unique_ptr<IAudioDecoder> OpenSoundFileDecoder(const std::uint8_t* data, std::size_t size);
// Tracker modules (libopenmpt), rendered in stereo at the output rate. The
// module is copied, so the bytes may be released once this returns.
std::unique_ptr<IAudioDecoder> OpenTrackerDecoder(const std::uint8_t* data, std::size_t size);

// A decoder for sample or stream data, chosen by content: "OggS" goes to
// Vorbis (and nothing else), an ID3v2 tag or MPEG frame header to mpg123,
// anything else (or MPEG-looking data mpg123 refuses) to libsndfile. Only mono and stereo data at 1,000 to
// 384,000 Hz is accepted.
std::unique_ptr<IAudioDecoder> OpenSoundDecoder(const std::uint8_t* data, std::size_t size);
} // namespace Brantle::Platform
