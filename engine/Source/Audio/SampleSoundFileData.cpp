/*
 * Wraps one sample handle from the sound manager's mixer: the constructor creates it with the
 * MaxPlays limit and the highest-position override, the destructor frees it, and each
 * CreateChannel call asks the mixer for a fresh channel of it.
 */
#include "Audio/SampleSoundFileData.h"

#include "Audio/BASSSoundManager.h"
#include "Platform/Audio/AudioMixer.h"

namespace Brantle
{
SampleSoundFileData::SampleSoundFileData(const std::vector<std::uint8_t>& data, const std::wstring& source)
{
    m_sample = BASSSoundManager::GetMixer().CreateSample(data.data(), data.size(), MaxPlays,
                                                         Platform::SampleOverride::HighestPosition);
    if (!m_sample)
        ThrowRefused(__FILE__, __LINE__, "BASS_SampleLoad failed", source);
}

SampleSoundFileData::~SampleSoundFileData()
{
    BASSSoundManager::GetMixer().FreeSample(m_sample);
}

Platform::AudioHandle SampleSoundFileData::CreateChannel()
{
    return BASSSoundManager::GetMixer().GetSampleChannel(m_sample);
}
} // namespace Brantle
