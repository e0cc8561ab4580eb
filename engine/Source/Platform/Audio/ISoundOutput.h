// Samples played on channels of the engine's one mixer, for a part that plays
// sounds of its own beside the sound manager (the movie player). The sound
// manager lends it (BASSSoundManager::GetSoundOutput); AudioMixer.h says what
// each call does, answers and records as the thread's last error.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <cstddef>

namespace Brantle::Platform
{
class ISoundOutput
{
public:
    virtual ~ISoundOutput() = default;

    // A sample decoded from a whole sound file; 0 on failure.
    virtual AudioHandle CreateSample(const void* data, std::size_t size, int maxPlays,
                                     SampleOverride override) = 0;
    // Stops the sample's channels and ends their handles.
    virtual AudioError FreeSample(AudioHandle sample) = 0;
    // A new stopped channel for one play of the sample; 0 when none is free.
    virtual AudioHandle GetSampleChannel(AudioHandle sample) = 0;

    virtual AudioError Play(AudioHandle channel, bool restart) = 0;
    virtual AudioError Stop(AudioHandle channel) = 0;
    virtual ChannelState GetChannelState(AudioHandle channel) const = 0;
    // Volume 0..100 (kAudioMaxVolume); values outside are clamped.
    virtual AudioError SetChannelVolume(AudioHandle channel, int volume) = 0;
    virtual AudioError SetChannelLoop(AudioHandle channel, bool loop) = 0;
};
} // namespace Brantle::Platform
