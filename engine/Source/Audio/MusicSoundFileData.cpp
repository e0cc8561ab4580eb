/*
 * Creates the module through the sound manager's mixer when constructed and frees it when
 * destroyed; every CreateChannel call returns that same handle, so all plays of it share one
 * channel.
 */
#include "Audio/MusicSoundFileData.h"

#include "Audio/BASSSoundManager.h"
#include "Platform/Audio/AudioMixer.h"

namespace Brantle
{
MusicSoundFileData::MusicSoundFileData(const std::vector<std::uint8_t>& data, const std::wstring& source)
{
    m_music = BASSSoundManager::GetMixer().CreateMusic(data.data(), data.size());
    if (!m_music)
        ThrowRefused(__FILE__, __LINE__, "BASS_MusicLoad failed", source);
}

MusicSoundFileData::~MusicSoundFileData()
{
    BASSSoundManager::GetMixer().FreeMusic(m_music);
}

Platform::AudioHandle MusicSoundFileData::CreateChannel()
{
    return m_music;
}
} // namespace Brantle
