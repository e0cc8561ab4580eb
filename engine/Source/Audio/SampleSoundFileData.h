// A sound decoded whole when loaded; every play is a channel of its own, at
// most MaxPlays at once (a further play takes over the one that got furthest).
#pragma once

#include "Audio/SoundFileData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brantle
{
class SampleSoundFileData : public SoundFileData
{
public:
    static constexpr int MaxPlays = 32;

    // Decodes the whole file; the bytes are not kept. source names the file in
    // errors. Throws BASSSoundManagerException "BASS_SampleLoad failed" when
    // the audio engine refuses the data.
    SampleSoundFileData(const std::vector<std::uint8_t>& data, const std::wstring& source);
    ~SampleSoundFileData() override;

    // A new play of the sample.
    Platform::AudioHandle CreateChannel() override;

private:
    Platform::AudioHandle m_sample = 0;
};
} // namespace Brantle
