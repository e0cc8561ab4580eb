/*
 * Checks and normalises the volume and mute fields of a sound settings record.
 */
#include "Audio/SoundSettings.h"

#include <algorithm>
#include <cmath>

namespace Brantle
{
bool SoundSettings::IsFinite() const
{
    return std::isfinite(masterVolume) && std::isfinite(effectsVolume) && std::isfinite(musicVolume);
}

SoundSettings SoundSettings::Clamped() const
{
    SoundSettings clamped;
    // std::clamp returns a NaN unchanged because both of its comparisons are false; only IsFinite
    // detects that case.
    clamped.masterVolume = std::clamp(masterVolume, 0.0f, 100.0f);
    clamped.effectsVolume = std::clamp(effectsVolume, 0.0f, 1.0f);
    clamped.effectsMuted = effectsMuted ? 1 : 0;
    clamped.musicVolume = std::clamp(musicVolume, 0.0f, 1.0f);
    clamped.musicMuted = musicMuted ? 1 : 0;
    return clamped;
}
} // namespace Brantle
