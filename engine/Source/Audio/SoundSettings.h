// The player's sound settings as the per-profile raw record "BASSSoundManager"
// stores them: 20 bytes, little-endian.
//   0  float master volume, 0..100           (100)
//   4  float effects volume, 0..1            (0.5)
//   8  byte  effects muted, 0 or 1           (0)
//   9  3 reserved bytes, zero
//  12  float music volume, 0..1              (0.5)
//  16  byte  music muted                     (0)
//  17  3 reserved bytes, zero
#pragma once

#include <bit>
#include <cstdint>

namespace Brantle
{
struct SoundSettings
{
    static constexpr const wchar_t* RecordKey = L"BASSSoundManager";

    float masterVolume = 100.0f;
    float effectsVolume = 0.5f;
    std::uint8_t effectsMuted = 0;
    std::uint8_t reserved1[3] = {};
    float musicVolume = 0.5f;
    std::uint8_t musicMuted = 0;
    std::uint8_t reserved2[3] = {};

    // Every volume is a number (not NaN or infinite).
    bool IsFinite() const;
    // Volumes clamped to their ranges, mute flags 0 or 1, reserved bytes 0.
    SoundSettings Clamped() const;
};

static_assert(sizeof(SoundSettings) == 20, "the record is 20 bytes");
static_assert(std::endian::native == std::endian::little, "the record is stored little-endian");
} // namespace Brantle
