/*
 * Moves the file's bytes into the sound manager's mixer to create a stream when constructed and
 * frees the stream when destroyed; CreateChannel returns that one stream handle every time.
 */
#include "Audio/StreamSoundFileData.h"

#include "Audio/BASSSoundManager.h"
#include "Platform/Audio/AudioMixer.h"

#include <utility>

namespace Brantle
{
StreamSoundFileData::StreamSoundFileData(std::vector<std::uint8_t> data, const std::wstring& source)
{
    m_stream = BASSSoundManager::GetMixer().CreateStream(std::move(data));
    if (!m_stream)
        ThrowRefused(__FILE__, __LINE__, "BASS_StreamCreateFile failed", source);
}

StreamSoundFileData::~StreamSoundFileData()
{
    BASSSoundManager::GetMixer().FreeStream(m_stream);
}

Platform::AudioHandle StreamSoundFileData::CreateChannel()
{
    return m_stream;
}
} // namespace Brantle
