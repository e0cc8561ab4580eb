// The sound manager: every sound plays through one of 48 channel slots, known
// to callers only by its number (0..47; -1 means "no channel"). It starts the
// audio output, keeps the current profile's volume settings (master 0..100,
// effects and music 0..1, a mute flag each) and applies them to every channel.
//
// Playing: PlaySound takes the first free slot. When none is free, the effect
// that started earliest is stopped and its slot reused ("Recycling a sound
// channel"); ambient sounds and music are never recycled, and when every slot
// holds one the play fails ("Out of sound channels"). Loops: 0 repeats the
// data until stopped, -1 replays the sound with a new random variant each time
// it ends, anything else plays once. A slot played once becomes free by itself
// when its sound ends; looping, repeating and paused slots stay busy until
// stopped.
//
// Volume of a channel: the whole number (truncated, clamped to 0..100) of
//   sound volume x master x (effects or music volume, 0 when muted) / 10000 x slot volume x 100
// so an effect of volume 100 plays at 50 with the defaults.
//
// Failures never stop the game: without an audio device ("BASS Not
// Initialized" in the log) every slot operation does nothing, plays return -1
// and the settings still work; every audio-engine failure is logged and
// nothing here throws.
//
// Threads: one re-entrant lock guards all state; every operation takes it, and
// so does OnChannelEnd, which the audio engine calls on its own sync thread.
// Init, InitWithoutOutput and Shutdown belong to the UI thread. The resource
// loaders read IsInitialised without the lock.
//
// Settings are stored per profile in the raw 20-byte record "BASSSoundManager"
// (see SoundSettings.h), read at start-up and on every change of the current
// profile, written on every change of a volume or mute.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <cstdint>

namespace Brantle
{
class BASSSound;

namespace Platform
{
class AudioMixer;
class ISoundOutput;
} // namespace Platform

namespace BASSSoundManager
{
constexpr int ChannelCount = 48;
constexpr int NoChannel = -1;

// Slot states.
constexpr int ChannelIdle = 0;
constexpr int ChannelPlaying = 1;
constexpr int ChannelPaused = 2;

// Starts the audio output on the default device, else on the listed devices
// in order; when none opens, logs "BASS Not Initialized" and stays silent.
// Then registers the settings loader as an account-change listener (once per
// process) and loads the current profile's settings. Does nothing when
// already initialised.
void Init();
// Starts without an audio device: everything works, nothing is heard. The
// caller mixes (GetMixer().Mix) and delivers end-of-sound callbacks
// (GetMixer().DeliverSyncs) itself. For tools and tests.
void InitWithoutOutput();
// Stops every slot and closes the output; initialised becomes false. Sound
// data stays valid (the mixer lives until exit), so resources may be freed
// afterwards. Must not be called from an end-of-sound callback.
void Shutdown();
// Whether the output started (not locked).
bool IsInitialised();

// Reads the current profile's settings; the defaults when there is no
// profile, no record, or the record has the wrong size or a value that is not
// a number (logged). Playing channels keep their volume until the next change.
void LoadSettings();

// Plays the BASSSound resource of that name, or the sound, in a slot; the
// slot number or -1. volume is not applied (callers pass 1.0).
int PlaySound(const char* name, int loops, float volume);
int PlaySound(BASSSound* sound, int loops, float volume);

// Counted pause: two pauses need two resumes; the sound continues where it
// stood. Ignored for empty slots and numbers outside 0..47, like every slot
// operation.
void PauseChannel(int slot);
void ResumeChannel(int slot);
// Stops and empties the slot. A stream channel held by another slot too keeps
// playing for that slot.
void StopChannel(int slot);
// Free: no channel, or a once-played sound that has ended. True when not
// initialised or out of range.
bool IsChannelFree(int slot);
bool IsChannelBusy(int slot);
// True when not initialised, out of range, or the slot's channel is paused.
bool IsChannelPaused(int slot);
// The slot's own volume factor (1.0 when played); 0 when not initialised or
// out of range.
float GetChannelVolume(int slot);
// Sets the slot's volume factor and applies it (a slot without a channel
// keeps the factor; the failing channel call is logged).
void SetChannelVolume(int slot, float volume);

void StopAll();
void StopSoundsOfType(int type);
// PauseChannel on every busy slot (of the type).
void PauseAll();
void PauseSoundsOfType(int type);
// ResumeChannel on every paused slot (of the type).
void ResumeAll();
void ResumeSoundsOfType(int type);
// Stops every slot that holds the sound (the BASSSound destructor calls it).
void StopSound(BASSSound* sound);

// False pauses all output, true starts it again; repeating a value does
// nothing. The game calls it when the application loses or gains the
// foreground.
void SetActive(bool active);
// What SetActive set last; true after Init.
bool IsActive();

// The settings. Setters store, reapply every channel's volume and write the
// profile's record. Master is clamped to 0..100, effects and music to 0..1;
// a value that is not a number gives 0.
float GetMasterVolume();
void SetMasterVolume(float volume);
// SetMasterVolume(master + delta); returns the new master.
float AdjustMasterVolume(float delta);
float GetEffectsVolume();
void SetEffectsVolume(float volume);
bool IsEffectsMuted();
void SetEffectsMuted(bool muted);
float GetMusicVolume();
void SetMusicVolume(float volume);
bool IsMusicMuted();
void SetMusicMuted(bool muted);

// The audio engine under the manager; sound data is created in it. Lives
// until the process ends.
Platform::AudioMixer& GetMixer();
// The same mixer as seen by a part that plays sounds of its own.
Platform::ISoundOutput& GetSoundOutput();

// What a slot holds, for tools and tests.
struct ChannelInfo
{
    const BASSSound* sound = nullptr;
    Platform::AudioHandle channel = 0;
    Platform::AudioHandle sync = 0; // the end-of-sound callback of a repeating sound
    std::uint64_t syncUser = 0;     // the value the callback is given
    float volume = 1.0f;
    int state = ChannelIdle;
    int pauseCount = 0;
    int loops = 0; // as given to PlaySound
};
ChannelInfo GetChannelInfo(int slot);

// The end-of-sound callback of repeating sounds, called by the audio engine
// off its mixing thread. It replays the slot's sound only when the slot still
// holds the channel and sync it was issued for, so a late call for a slot
// stopped and reused meanwhile does nothing.
void OnChannelEnd(Platform::AudioHandle sync, Platform::AudioHandle channel, std::uint64_t user);
} // namespace BASSSoundManager
} // namespace Brantle
