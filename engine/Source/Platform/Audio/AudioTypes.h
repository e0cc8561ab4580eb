// Values shared by the audio engine's mixer and device: handles, error codes,
// channel states and the fixed output format.
//
// Rules:
// - A handle is a 32-bit value; 0 never names anything. Handles carry a
//   generation, so a handle whose sample channel, stream, music or sync was
//   freed or reused is refused (AudioError::InvalidHandle) and never reaches
//   the new owner of the slot.
// - Every call of the mixer and the device records its outcome as the calling
//   thread's last error (AudioError::None on success); calls that report a
//   handle or a state rather than an error leave the reason there.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Brantle::Platform
{
using AudioHandle = std::uint32_t;

// The engine's own error numbering; the numbers are what log lines print.
enum class AudioError : int
{
    None = 0,
    NotInitialised = 1,     // the device is not open
    AlreadyInitialised = 2, // the device is open already
    DriverUnavailable = 3,  // the audio driver could not start
    DeviceUnavailable = 4,  // the driver started but the output device did not open
    InvalidHandle = 5,      // no such sample, channel or sync (freed or reused)
    InvalidArgument = 6,    // a value outside its documented range
    UnsupportedFormat = 7,  // the data is not a sound file the engine decodes
    DataTooLarge = 8,       // over the size caps below
    NoFreeChannel = 9,      // a sample's cap on simultaneous plays is reached
    WrongHandleKind = 10,   // a valid handle of another kind (a sample channel passed to FreeStream)
    OutOfMemory = 11,
    NotPlaying = 12, // pausing a channel that is stopped
};

// A short English text for log lines ("invalid handle").
const char* DescribeAudioError(AudioError error);

// The calling thread's last error (see the rules above).
AudioError GetLastAudioError();
void SetLastAudioError(AudioError error);

enum class ChannelState : int
{
    Stopped = 0, // never played, ended, stopped, or not a valid channel
    Playing = 1,
    Paused = 2,
};

// What a sample does when all its simultaneous plays are taken.
enum class SampleOverride : int
{
    None = 0,            // no new channel: AudioError::NoFreeChannel
    HighestPosition = 1, // the play that has got furthest is stopped and its channel handed out again
};

// Called off the audio thread for a channel's end sync. The sync and channel
// handles are those that SetEndSync returned and was given, so a receiver can
// tell a callback of a channel it has since stopped or replaced; user is the
// value given to SetEndSync.
using AudioSyncCallback = void (*)(AudioHandle sync, AudioHandle channel, std::uint64_t user);

// The output format: 44,100 Hz, stereo, signed 16-bit, 1,024-frame buffers.
inline constexpr int kAudioOutputRate = 44100;
inline constexpr int kAudioOutputChannels = 2;
inline constexpr int kAudioBufferFrames = 1024;

// Channel volumes are whole numbers from 0 (silent) to 100 (as decoded);
// values outside are clamped before the mixer sees them.
inline constexpr int kAudioMaxVolume = 100;

// Sound data handed to the engine (a whole file read into memory) is at most
// 64 MiB; a sample decoded whole is at most 256 MiB of 16-bit frames.
inline constexpr std::size_t kAudioMaxDataBytes = 64u << 20;
inline constexpr std::size_t kAudioMaxDecodedSampleBytes = 256u << 20;

// The most plays of one sample at once that CreateSample accepts.
inline constexpr int kAudioMaxSamplePlays = 1024;

// Device numbers: -1 is the system's default output; 1..GetDeviceCount() name
// the listed devices.
inline constexpr int kAudioDefaultDevice = -1;
} // namespace Brantle::Platform
