// A tracker module rendered while it plays. Like a stream it has one channel,
// which playing again restarts.
#pragma once

#include "Audio/SoundFileData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brantle
{
class MusicSoundFileData : public SoundFileData
{
public:
    // Loads the module; the bytes are not kept. source names the file in
    // errors. Throws BASSSoundManagerException "BASS_MusicLoad failed" when the
    // audio engine refuses the data.
    MusicSoundFileData(const std::vector<std::uint8_t>& data, const std::wstring& source);
    ~MusicSoundFileData() override;

    // The music's one channel.
    Platform::AudioHandle CreateChannel() override;

private:
    Platform::AudioHandle m_music = 0;
};
} // namespace Brantle
