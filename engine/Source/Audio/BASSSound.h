// A named sound the sound manager plays: one or more variants of loaded sound
// data (each play picks one at random), a type (effect, ambient or music, see
// SoundType.h) and its own volume, 0..100.
//
// The value of the "sound" and "randomsound" resources; owned by its resource
// descriptor. Destroying it stops every channel slot that plays it.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Brantle
{
class SoundFileData;

class BASSSound
{
public:
    // A sound without variants (it plays nothing until one is added).
    BASSSound(int type, float volume);
    virtual ~BASSSound();
    BASSSound(const BASSSound&) = delete;
    BASSSound& operator=(const BASSSound&) = delete;

    // Appends a variant; the sound owns it from now on. Null is ignored.
    void AddVariant(SoundFileData* data);
    void AddVariant(std::unique_ptr<SoundFileData> data);

    // A channel of a variant chosen uniformly at random; 0 without variants or
    // when the audio engine has no channel to give. Safe on any thread that
    // holds the sound manager's lock (the manager calls it on the UI thread and
    // on the thread that delivers end-of-sound callbacks).
    Platform::AudioHandle CreateChannel();

    int GetType() const { return m_type; }
    float GetVolume() const { return m_volume; }
    std::size_t GetVariantCount() const { return m_variants.size(); }
    const SoundFileData* GetVariant(std::size_t index) const { return m_variants.at(index).get(); }

private:
    std::vector<std::unique_ptr<SoundFileData>> m_variants;
    int m_type;
    float m_volume;
};
} // namespace Brantle
