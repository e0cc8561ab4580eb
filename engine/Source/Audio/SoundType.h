// What kind of sound a resource is: effects and ambient sounds follow the
// effects volume and mute, music the music ones; only effects are ever
// recycled when every channel slot is taken.
#pragma once

#include <string>

namespace Brantle
{
constexpr int SoundTypeEffect = 0;
constexpr int SoundTypeAmbient = 1;
constexpr int SoundTypeMusic = 2;

// The "type" attribute of a sound element: exactly "ambient" or "music" (case
// matters), anything else is an effect.
int ParseSoundType(const std::wstring& text);
} // namespace Brantle
