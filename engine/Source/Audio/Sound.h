// The engine's plain sound resource (element "sound" until the game registers
// its own factory): the bytes of an Ogg, MP3 or WAV file with a type and a
// volume. Sound lists refer to it; nothing plays it in this system.
#pragma once

#include "Base/InternedName.h"
#include "Resources/ResourceDescriptor.h"

#include <cstdint>
#include <vector>

namespace Brantle
{
class Sound
{
public:
    // File formats.
    static constexpr int FormatNone = -1; // no file found
    static constexpr int FormatMp3 = 0;
    static constexpr int FormatWav = 1;
    static constexpr int FormatOgg = 2;

    Sound(int format, int type, float volume) : m_format(format), m_type(type), m_volume(volume) {}
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    int GetFormat() const { return m_format; }
    int GetType() const { return m_type; }
    float GetVolume() const { return m_volume; }

    // The whole file; empty when it was not found or could not be read.
    void SetData(std::vector<std::uint8_t> data) { m_data = std::move(data); }
    const std::vector<std::uint8_t>& GetData() const { return m_data; }
    int GetSize() const { return static_cast<int>(m_data.size()); }

private:
    int m_format;
    int m_type;
    float m_volume;
    std::vector<std::uint8_t> m_data;
};

// The engine Sound resource of that name, else one shared empty descriptor
// (null value) for every name that is not loaded or is not an engine Sound.
ResourceDescriptor<Sound>* FindSoundDescriptor(const InternedName& name);
} // namespace Brantle
