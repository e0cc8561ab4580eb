// A sound decoded while it plays from the file kept in memory. It has one
// channel: playing it again restarts that channel, so two channel slots may
// hold it at once.
#pragma once

#include "Audio/SoundFileData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brantle
{
class StreamSoundFileData : public SoundFileData
{
public:
    // Takes the file's bytes over. source names the file in errors. Throws
    // BASSSoundManagerException "BASS_StreamCreateFile failed" when the audio
    // engine refuses the data.
    StreamSoundFileData(std::vector<std::uint8_t> data, const std::wstring& source);
    ~StreamSoundFileData() override;

    // The stream's one channel.
    Platform::AudioHandle CreateChannel() override;

private:
    Platform::AudioHandle m_stream = 0;
};
} // namespace Brantle
