// The loaded data of one sound file, handed to the audio engine: a sample
// (decoded whole, several plays at once), a stream (decoded while it plays,
// one channel) or tracker music (one channel). A BASSSound owns one per
// variant.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <string>

namespace Brantle
{
class SoundFileData
{
public:
    virtual ~SoundFileData() = default;
    SoundFileData(const SoundFileData&) = delete;
    SoundFileData& operator=(const SoundFileData&) = delete;

    // A channel ready to play (stopped, volume 100, not looping), or 0 when the
    // audio engine has none to give. Called under the sound manager's lock.
    virtual Platform::AudioHandle CreateChannel() = 0;

protected:
    SoundFileData() = default;

    // Throws BASSSoundManagerException with the engine's last error, the
    // message of the refusing call and the file it was given.
    [[noreturn]] static void ThrowRefused(const char* file, int line, const char* message,
                                          const std::wstring& source);
};
} // namespace Brantle
