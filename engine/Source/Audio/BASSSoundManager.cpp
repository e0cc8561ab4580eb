/*
 * Keeps all sound-manager state in one Module: the mixer, a re-entrant lock, an optional device,
 * the settings and 48 slots. The public slot and settings operations take the lock and hand off to
 * helpers in the anonymous namespace, which assume it is held. A play finds a free slot, or
 * recycles the earliest-started effect. It empties that slot, asks the sound for a channel, then
 * sets volume and loop flag and starts the channel. For loops -1 it also registers an end sync
 * whose user value packs slot and generation, so OnChannelEnd replays only the occupant it was
 * issued for. Settings changes reapply every channel's volume and write the profile record.
 */
#include "Audio/BASSSoundManager.h"

#include "Audio/BASSSound.h"
#include "Audio/SoundSettings.h"
#include "Audio/SoundType.h"
#include "Base/Log.h"
#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Clock.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

namespace Brantle::BASSSoundManager
{
namespace
{
using Platform::AudioError;
using Platform::AudioHandle;

// Ambient sounds and music carry this start tick, so recycling never picks them.
constexpr std::uint32_t NotRecyclable = 0xFFFFFFFFu;

// One channel slot.
struct SoundChannel
{
    BASSSound* sound = nullptr; // not owned
    AudioHandle channel = 0;
    // Handle of the end-of-sound callback, set only for loops -1; while nonzero, IsFree never
    // reports the slot free.
    AudioHandle sync = 0;
    // The slot's own factor, multiplied into ChannelVolume; EmptySlot resets it to 1.0.
    float volume = 1.0f;
    // Milliseconds at play time for effects, capped one below NotRecyclable so every effect stays
    // recyclable; AllocateAndPlay recycles the smallest.
    std::uint32_t startTick = 0;
    int state = ChannelIdle;
    // Counts Pause calls since the last full resume; Resume restarts the channel only when it
    // falls to 0.
    int pauseCount = 0;
    int loops = 0;
    // Grows whenever the slot is emptied, so an end-of-sound callback issued
    // for an earlier occupant can be told apart.
    std::uint32_t generation = 0;
};

struct Module
{
    // The mixer is declared first so that it outlives the device at exit.
    Platform::AudioMixer mixer;
    // Re-entrant because public calls nest: PlaySound(name) calls PlaySound(sound), and
    // AdjustMasterVolume calls SetMasterVolume, each taking the lock again.
    std::recursive_mutex lock;
    std::unique_ptr<Platform::AudioDevice> device;
    // Atomic because IsInitialised reads it without the lock.
    std::atomic<bool> initialised{false};
    bool outputPaused = false;
    // Start runs on every Init, so this keeps the account-change listener to one registration per
    // process.
    bool listenerRegistered = false;
    SoundSettings settings;
    std::array<SoundChannel, ChannelCount> slots;
};

Module& State()
{
    // Function-local static, so it is built on first use and destroyed at exit in reverse member
    // order.
    static Module module;
    return module;
}

using Guard = std::lock_guard<std::recursive_mutex>;

void LogFailure(const char* call, AudioError error)
{
    BRANTLE_LOG("%s failed (%d)\n", call, static_cast<int>(error));
}

bool IsValidSlot(int slot)
{
    return slot >= 0 && slot < ChannelCount;
}

// Generation in the high 32 bits, slot in the low 32. For example, slot 5 at generation 3 gives
// 0x0000000300000005; OnChannelEnd splits it back.
std::uint64_t SyncUser(int slot, const SoundChannel& channel)
{
    return (static_cast<std::uint64_t>(channel.generation) << 32) | static_cast<std::uint32_t>(slot);
}

// Resets every field to its default but carries the generation forward by one, so callbacks tagged
// with the old generation are ignored; the unsigned counter wraps after 2^32 empties.
void EmptySlot(SoundChannel& channel)
{
    const std::uint32_t generation = channel.generation + 1;
    channel = SoundChannel();
    channel.generation = generation;
}

// A sound's volume under the current settings, as a fraction.
float EffectiveVolume(const BASSSound* sound)
{
    if (!sound)
        return 0.0f;
    const SoundSettings& settings = State().settings;
    float typeVolume = 0.0f;
    // Only music uses the music settings; every other type (effects, ambient) uses the effects
    // volume and mute.
    if (sound->GetType() == SoundTypeMusic)
        typeVolume = settings.musicMuted ? 0.0f : settings.musicVolume;
    else
        typeVolume = settings.effectsMuted ? 0.0f : settings.effectsVolume;
    // Sound volume and master are on 0..100, hence both divisions. For example, 100 × 80 × 0.5 /
    // 100 / 100 = 0.4.
    return sound->GetVolume() * settings.masterVolume * typeVolume / 100.0f / 100.0f;
}

// The whole-number volume the mixer gets, always within 0..100.
int ChannelVolume(const SoundChannel& channel)
{
    // Scales the fraction to the mixer's whole-number range: 0.4 × slot factor 1.0 × 100 gives 40.
    const float volume = EffectiveVolume(channel.sound) * channel.volume * 100.0f;
    if (!(volume > 0.0f)) // also NaN
        return 0;
    // The cast truncates, so 39.9 becomes 39; anything above kAudioMaxVolume is cut to it.
    return static_cast<int>(std::min(volume, static_cast<float>(Platform::kAudioMaxVolume)));
}

bool ApplyVolume(SoundChannel& channel)
{
    // Returns false on a mixer failure, which makes PlayOnChannel abort the play.
    const AudioError error = State().mixer.SetChannelVolume(channel.channel, ChannelVolume(channel));
    if (error != AudioError::None)
    {
        LogFailure("BASS_ChannelSetAttributes", error);
        return false;
    }
    return true;
}

bool IsFree(int slot)
{
    Module& module = State();
    if (!module.initialised || !IsValidSlot(slot))
        return true;
    const SoundChannel& channel = module.slots[slot];
    if (!channel.channel)
        return true;
    // A channel counts as free only if it played once (no sync), is still marked playing rather
    // than paused, and the mixer reports it stopped. A loops-0 channel has its loop flag set, so
    // it is not reported stopped while it plays.
    return channel.state == ChannelPlaying && !channel.sync &&
           module.mixer.GetChannelState(channel.channel) == Platform::ChannelState::Stopped;
}

bool IsPaused(int slot)
{
    Module& module = State();
    if (!module.initialised || !IsValidSlot(slot))
        return true;
    const SoundChannel& channel = module.slots[slot];
    return channel.channel && channel.state == ChannelPaused;
}

// Another slot holds the same channel (a stream or music played twice).
bool IsChannelShared(int slot)
{
    Module& module = State();
    // Linear scan over all 48 slots; callers make sure the slot's own channel is nonzero before
    // asking.
    for (int other = 0; other < ChannelCount; ++other)
        if (other != slot && module.slots[other].channel == module.slots[slot].channel)
            return true;
    return false;
}

void Stop(int slot)
{
    Module& module = State();
    if (!module.initialised || !IsValidSlot(slot))
        return;
    SoundChannel& channel = module.slots[slot];
    if (!channel.channel)
        return;
    // A channel that has ended needs no stop; one that another slot holds plays on for it.
    if (!IsChannelShared(slot) &&
        module.mixer.GetChannelState(channel.channel) != Platform::ChannelState::Stopped)
    {
        const AudioError error = module.mixer.Stop(channel.channel);
        if (error != AudioError::None)
            LogFailure("BASS_ChannelStop", error);
    }
    // The sync is removed here as well; any callback still in flight fails OnChannelEnd's
    // generation check once EmptySlot has run.
    if (channel.sync)
        module.mixer.RemoveSync(channel.channel, channel.sync);
    EmptySlot(channel);
}

void Pause(int slot)
{
    Module& module = State();
    if (!module.initialised || !IsValidSlot(slot))
        return;
    SoundChannel& channel = module.slots[slot];
    if (!channel.channel)
        return;
    // The count rises even when the slot is already paused, so every extra Pause needs its own
    // Resume.
    ++channel.pauseCount;
    if (channel.state == ChannelPaused)
        return;
    const AudioError error = module.mixer.Pause(channel.channel);
    if (error != AudioError::None)
        LogFailure("BASS_ChannelPause", error);
    channel.state = ChannelPaused;
}

void Resume(int slot)
{
    Module& module = State();
    if (!module.initialised || !IsValidSlot(slot))
        return;
    SoundChannel& channel = module.slots[slot];
    if (!channel.channel || channel.state != ChannelPaused)
        return;
    // Two pauses leave the count at 2: the first Resume brings it to 1 and returns, the second
    // brings it to 0 and plays.
    if (--channel.pauseCount > 0)
        return;
    // Keeps the count from going below zero if it was already 0.
    channel.pauseCount = 0;
    const AudioError error = module.mixer.Play(channel.channel, false);
    if (error != AudioError::None)
        LogFailure("BASS_ChannelPlay", error);
    channel.state = ChannelPlaying;
}

void SetVolume(int slot, float volume)
{
    Module& module = State();
    if (!module.initialised || !IsValidSlot(slot))
        return;
    SoundChannel& channel = module.slots[slot];
    // The factor is stored even for an empty slot; ApplyVolume then logs the failed mixer call.
    channel.volume = volume;
    ApplyVolume(channel);
}

// Plays the sound in the slot, which is emptied first; the slot or -1.
int PlayOnChannel(int slot, BASSSound* sound, int loops)
{
    // The caller holds the lock and passes a valid slot and a non-null sound.
    Module& module = State();
    SoundChannel& channel = module.slots[slot];
    EmptySlot(channel);
    channel.sound = sound;
    channel.loops = loops;
    if (sound->GetType() == SoundTypeEffect)
        channel.startTick = std::min(Platform::GetMilliseconds(), NotRecyclable - 1);
    else
        channel.startTick = NotRecyclable;

    // Picks a random variant; returns 0 when the sound has none or the engine gives no channel.
    channel.channel = sound->CreateChannel();
    if (!channel.channel)
    {
        BRANTLE_LOG("Unable to play sound\n");
        // Empties the slot again so a failed play leaves nothing behind; the generation advances a
        // second time.
        EmptySlot(channel);
        return NoChannel;
    }
    // A slot whose play of this same stream or music has ended lets go of it
    // now, so that it never keeps the restarted channel alive.
    for (int other = 0; other < ChannelCount; ++other)
        if (other != slot && module.slots[other].channel == channel.channel && IsFree(other))
            EmptySlot(module.slots[other]);
    if (!ApplyVolume(channel))
        return NoChannel;
    // Stream and music channels are reused by later plays: set the flag either way.
    AudioError error = module.mixer.SetChannelLoop(channel.channel, loops == 0);
    if (error != AudioError::None)
    {
        LogFailure("BASS_ChannelSetFlags", error);
        return NoChannel;
    }
    // Volume and loop flag are set before starting, so the first samples already play at the right
    // level.
    error = module.mixer.Play(channel.channel, true);
    if (error != AudioError::None)
    {
        LogFailure("BASS_ChannelPlay", error);
        return NoChannel;
    }
    if (loops == -1)
    {
        // The user value carries this slot's current generation, so only this occupant is replayed
        // when the channel ends.
        channel.sync = module.mixer.SetEndSync(channel.channel, true, &OnChannelEnd, SyncUser(slot, channel));
        if (!channel.sync)
        {
            LogFailure("BASS_ChannelSetSync", Platform::GetLastAudioError());
            channel.state = ChannelPlaying;
            // Stop stops the just-started channel and empties the slot.
            Stop(slot);
            return NoChannel;
        }
    }
    channel.state = ChannelPlaying;
    return slot;
}

// Free slots come first. Recycling then takes the smallest startTick, and the strict less-than
// skips NotRecyclable slots. For example, ticks 500, 0xFFFFFFFF and 200 choose slot 2; if every
// slot is NotRecyclable, the result is -1.
int AllocateAndPlay(BASSSound* sound, int loops)
{
    Module& module = State();
    if (!module.initialised)
        return NoChannel;
    int slot = NoChannel;
    for (int candidate = 0; candidate < ChannelCount; ++candidate)
        if (IsFree(candidate))
        {
            slot = candidate;
            break;
        }
    if (slot == NoChannel)
    {
        BRANTLE_LOG("Recycling a sound channel\n");
        std::uint32_t earliest = NotRecyclable;
        for (int candidate = 0; candidate < ChannelCount; ++candidate)
            if (module.slots[candidate].startTick < earliest)
            {
                earliest = module.slots[candidate].startTick;
                slot = candidate;
            }
        if (slot == NoChannel)
        {
            BRANTLE_LOG("Out of sound channels\n");
            return NoChannel;
        }
    }
    // Stopping releases even a free slot's ended channel and sync before it is reused.
    Stop(slot);
    if (!sound)
    {
        BRANTLE_LOG("BASSSound file cannot be played.\n");
        return NoChannel;
    }
    return PlayOnChannel(slot, sound, loops);
}

// Runs with the lock held. The record is written even when not initialised; without a current
// account, the change stays in memory only.
void ApplyVolumesAndSave()
{
    Module& module = State();
    if (module.initialised)
        for (SoundChannel& channel : module.slots)
            if (channel.channel)
                ApplyVolume(channel);
    if (UserAccount* account = GetCurrentUserAccount())
        account->WriteRecord(SoundSettings::RecordKey, &module.settings, "the sound settings are not saved");
}

// Reads one field through a pointer to member, under the lock.
template <typename T> T ReadSetting(T SoundSettings::*field)
{
    Guard guard(State().lock);
    return State().settings.*field;
}

// Stores one setting, applies the volumes to the playing channels and saves them.
template <typename T> void WriteSetting(T SoundSettings::*field, std::type_identity_t<T> value)
{
    Guard guard(State().lock);
    State().settings.*field = value;
    ApplyVolumesAndSave();
}

float ClampVolume(float volume, float high)
{
    // std::clamp would pass NaN straight through, because both of its comparisons are false, so
    // NaN is mapped to 0 first.
    if (std::isnan(volume))
        return 0.0f;
    return std::clamp(volume, 0.0f, high);
}

template <typename Action> void ForEachSlot(Action action)
{
    for (int slot = 0; slot < ChannelCount; ++slot)
        action(slot, State().slots[slot]);
}

bool HasType(const SoundChannel& channel, int type)
{
    return channel.sound && channel.sound->GetType() == type;
}

bool IsBusy(int slot)
{
    return !IsFree(slot);
}

// IsPaused answers true for any slot before Init, when there is nothing to resume.
bool IsResumable(int slot)
{
    return State().initialised && IsPaused(slot);
}

// Runs the action on each slot that qualifies and holds a sound of the type (any type when none).
void ForEachSlotOfType(std::optional<int> type, bool (*qualifies)(int), void (*action)(int))
{
    ForEachSlot(
        [&](int slot, SoundChannel& channel)
        {
            if (qualifies(slot) && (!type || HasType(channel, *type)))
                action(slot);
        });
}

// Marks the module started and loads the settings; the device (if any) is open.
void Start()
{
    // The caller holds the lock. Emptying each slot bumps its generation, so syncs from an earlier
    // session are ignored.
    Module& module = State();
    module.outputPaused = false;
    for (SoundChannel& channel : module.slots)
        EmptySlot(channel);
    if (!module.listenerRegistered)
    {
        module.listenerRegistered = true;
        AddAccountChangeListener(&LoadSettings);
    }
}
} // namespace

void Init()
{
    Module& module = State();
    {
        Guard guard(module.lock);
        if (module.initialised)
            return;
        auto device = std::make_unique<Platform::AudioDevice>(module.mixer);
        // Tries the default device first.
        bool opened = device->Open(Platform::kAudioDefaultDevice) == AudioError::None;
        if (!opened)
        {
            int count = 0;
            std::string description;
            // Counts devices by asking for descriptions from 1 until one is refused, then tries
            // each in order and stops at the first that opens.
            while (Platform::AudioDevice::GetDeviceDescription(count + 1, description))
                ++count;
            for (int number = 1; number <= count && !opened; ++number)
                opened = device->Open(number) == AudioError::None;
        }
        if (opened)
            module.device = std::move(device);
        else
            BRANTLE_LOG("BASS Not Initialized\n");
        // Initialised only when a device opened, but Start still runs, so the listener is
        // registered and slots are emptied either way.
        module.initialised = opened;
        Start();
    }
    // LoadSettings takes the lock itself.
    LoadSettings();
}

void InitWithoutOutput()
{
    Module& module = State();
    {
        Guard guard(module.lock);
        if (module.initialised)
            return;
        // Initialised without a device: slot operations go to the mixer, and SetActive changes
        // only the flag.
        module.initialised = true;
        Start();
    }
    LoadSettings();
}

void Shutdown()
{
    Module& module = State();
    // The device is moved out under the lock and closed only after the lock is released.
    std::unique_ptr<Platform::AudioDevice> device;
    {
        Guard guard(module.lock);
        if (!module.initialised)
            return;
        for (int slot = 0; slot < ChannelCount; ++slot)
            Stop(slot);
        // End callbacks arriving from now on return early at the initialised check.
        module.initialised = false;
        module.outputPaused = false;
        device = std::move(module.device);
    }
    // Closing waits for the sync thread, whose callbacks take the lock.
    if (device)
        device->Close();
}

bool IsInitialised()
{
    return State().initialised;
}

// Starts from defaults. A stored record is used only when the raw read succeeds and every value is
// finite, and then only after clamping. Playing channels are not re-volumed here.
void LoadSettings()
{
    Module& module = State();
    Guard guard(module.lock);
    SoundSettings settings;
    UserAccount* account = GetCurrentUserAccount();
    if (account && account->HasRecord(SoundSettings::RecordKey))
    {
        SoundSettings stored;
        if (account->ReadRecordBytes(SoundSettings::RecordKey, &stored, sizeof stored) && stored.IsFinite())
            settings = stored.Clamped();
        else
            BRANTLE_LOG("Sound: the profile's sound settings are damaged; using the defaults\n");
    }
    module.settings = settings;
}

int PlaySound(const char* name, int loops, float volume)
{
    Guard guard(State().lock);
    if (!State().initialised)
        return NoChannel;
    // A null name is looked up as the empty name; the nested PlaySound takes the re-entrant lock
    // again.
    ResourcePtr<BASSSound> sound(name ? name : "");
    return PlaySound(sound.Get(), loops, volume);
}

// The volume argument is ignored.
int PlaySound(BASSSound* sound, int loops, float)
{
    Guard guard(State().lock);
    return AllocateAndPlay(sound, loops);
}

void PauseChannel(int slot)
{
    Guard guard(State().lock);
    Pause(slot);
}

void ResumeChannel(int slot)
{
    Guard guard(State().lock);
    Resume(slot);
}

void StopChannel(int slot)
{
    Guard guard(State().lock);
    Stop(slot);
}

bool IsChannelFree(int slot)
{
    Guard guard(State().lock);
    return IsFree(slot);
}

bool IsChannelBusy(int slot)
{
    Guard guard(State().lock);
    return IsBusy(slot);
}

bool IsChannelPaused(int slot)
{
    Guard guard(State().lock);
    return IsPaused(slot);
}

float GetChannelVolume(int slot)
{
    Guard guard(State().lock);
    if (!State().initialised || !IsValidSlot(slot))
        return 0.0f;
    // An empty slot still reports its factor, which is 1.0 after EmptySlot.
    return State().slots[slot].volume;
}

void SetChannelVolume(int slot, float volume)
{
    Guard guard(State().lock);
    SetVolume(slot, volume);
}

void StopAll()
{
    Guard guard(State().lock);
    // Only busy slots are stopped; ended once-played slots keep their sound pointer until reused
    // or until StopSound clears them.
    ForEachSlotOfType(std::nullopt, &IsBusy, &Stop);
}

void StopSoundsOfType(int type)
{
    Guard guard(State().lock);
    ForEachSlotOfType(type, &IsBusy, &Stop);
}

void PauseAll()
{
    Guard guard(State().lock);
    ForEachSlotOfType(std::nullopt, &IsBusy, &Pause);
}

void PauseSoundsOfType(int type)
{
    Guard guard(State().lock);
    ForEachSlotOfType(type, &IsBusy, &Pause);
}

void ResumeAll()
{
    Guard guard(State().lock);
    // Each Resume lowers the count by one, so a slot paused twice stays paused after one
    // ResumeAll.
    ForEachSlotOfType(std::nullopt, &IsResumable, &Resume);
}

void ResumeSoundsOfType(int type)
{
    Guard guard(State().lock);
    ForEachSlotOfType(type, &IsResumable, &Resume);
}

void StopSound(BASSSound* sound)
{
    Guard guard(State().lock);
    // Ended slots count too: none may keep a pointer to a sound being destroyed.
    ForEachSlot(
        [sound](int slot, SoundChannel& channel)
        {
            // A null sound matches no slot.
            if (sound && channel.sound == sound)
                Stop(slot);
        });
}

void SetActive(bool active)
{
    Module& module = State();
    Guard guard(module.lock);
    // An unchanged value returns early: with output running (outputPaused false), SetActive(true)
    // does nothing.
    if (!module.initialised || active != module.outputPaused)
        return;
    // The flag changes even without a device.
    module.outputPaused = !active;
    if (!module.device)
        return;
    const AudioError error = active ? module.device->Start() : module.device->Pause();
    if (error != AudioError::None)
        LogFailure(active ? "BASS_Start" : "BASS_Pause", error);
}

bool IsActive()
{
    Module& module = State();
    Guard guard(module.lock);
    return !module.outputPaused;
}

float GetMasterVolume()
{
    return ReadSetting(&SoundSettings::masterVolume);
}

void SetMasterVolume(float volume)
{
    WriteSetting(&SoundSettings::masterVolume, ClampVolume(volume, 100.0f));
}

float AdjustMasterVolume(float delta)
{
    // The lock spans the whole read-modify-write, so the returned value is the one just set; for
    // example, 90 + 20 gives 100 after clamping.
    Guard guard(State().lock);
    SetMasterVolume(State().settings.masterVolume + delta);
    return State().settings.masterVolume;
}

float GetEffectsVolume()
{
    return ReadSetting(&SoundSettings::effectsVolume);
}

void SetEffectsVolume(float volume)
{
    WriteSetting(&SoundSettings::effectsVolume, ClampVolume(volume, 1.0f));
}

bool IsEffectsMuted()
{
    return ReadSetting(&SoundSettings::effectsMuted) != 0;
}

void SetEffectsMuted(bool muted)
{
    // Mute flags are stored as 1 or 0.
    WriteSetting(&SoundSettings::effectsMuted, muted ? 1 : 0);
}

float GetMusicVolume()
{
    return ReadSetting(&SoundSettings::musicVolume);
}

void SetMusicVolume(float volume)
{
    WriteSetting(&SoundSettings::musicVolume, ClampVolume(volume, 1.0f));
}

bool IsMusicMuted()
{
    return ReadSetting(&SoundSettings::musicMuted) != 0;
}

void SetMusicMuted(bool muted)
{
    WriteSetting(&SoundSettings::musicMuted, muted ? 1 : 0);
}

Platform::AudioMixer& GetMixer()
{
    // No lock: the mixer lives in Module until exit.
    return State().mixer;
}

Platform::ISoundOutput& GetSoundOutput()
{
    return State().mixer;
}

ChannelInfo GetChannelInfo(int slot)
{
    Guard guard(State().lock);
    ChannelInfo info;
    // Out of range gives the defaults; the initialised flag is not checked.
    if (!IsValidSlot(slot))
        return info;
    const SoundChannel& channel = State().slots[slot];
    info.sound = channel.sound;
    info.channel = channel.channel;
    info.sync = channel.sync;
    // Recomputed from the current generation, so it matches the value the live sync was given.
    info.syncUser = channel.sync ? SyncUser(slot, channel) : 0;
    info.volume = channel.volume;
    info.state = channel.state;
    info.pauseCount = channel.pauseCount;
    info.loops = channel.loops;
    return info;
}

void OnChannelEnd(AudioHandle sync, AudioHandle channelHandle, std::uint64_t user)
{
    Module& module = State();
    Guard guard(module.lock);
    // The low 32 bits name the slot; the high 32 hold the generation checked below.
    const int slot = static_cast<int>(user & 0xFFFFFFFFu);
    if (!module.initialised || !IsValidSlot(slot))
        return;
    SoundChannel& channel = module.slots[slot];
    // Only the occupant the sync was issued for is replayed.
    if (!channel.sound || channel.generation != static_cast<std::uint32_t>(user >> 32) ||
        channel.channel != channelHandle || channel.sync != sync)
        return;
    // Saved because PlayOnChannel's EmptySlot resets the factor to 1.0; for example, a slot at 0.3
    // gets 0.3 back after the replay.
    const float volume = channel.volume;
    // The replay picks a new random variant and registers a fresh sync under the newly bumped
    // generation.
    if (PlayOnChannel(slot, channel.sound, -1) != NoChannel)
        SetVolume(slot, volume);
}
} // namespace Brantle::BASSSoundManager
