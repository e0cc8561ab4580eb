/*
 * Opens an SDL output device whose callback mixes an AudioMixer, and runs a service thread that
 * delivers the mixer's sync callbacks and replaces the output when it is lost. State is shared by
 * the caller's thread, SDL's event watch and the service thread. device, paused and the reopen
 * timer sit under deviceMutex, and the flags the watch touches are atomics. Open starts the event
 * and audio subsystems, opens the device, installs the watch, unpauses and then starts the thread.
 * Close undoes this, joining the thread before it closes the device.
 */
#include "Platform/Audio/AudioDevice.h"
#include "Base/Log.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/QuitSignalsBlockedScope.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace Brantle::Platform
{
namespace
{
using Clock = std::chrono::steady_clock;

// How often the service thread looks at the device when no sync wakes it.
constexpr std::chrono::milliseconds kServicePeriod(200);
// The least time between two attempts to reopen a lost output.
constexpr std::chrono::milliseconds kReopenInterval(500);

// SDL gives a byte count, and each frame here is two 16-bit values, so 4,096 bytes become 1,024
// frames for Mix.
void SDLCALL FillBuffer(void* user, Uint8* stream, int length)
{
    static_cast<AudioMixer*>(user)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                        static_cast<std::size_t>(length) / (2 * sizeof(std::int16_t)));
}

// A null name opens the default device; both Open and the reopen path call this.
SDL_AudioDeviceID OpenOutput(const char* name, AudioMixer& mixer)
{
    SDL_AudioSpec wanted{};
    wanted.freq = kAudioOutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kAudioOutputChannels;
    wanted.samples = kAudioBufferFrames;
    wanted.callback = &FillBuffer;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the hardware takes.
    return SDL_OpenAudioDevice(name, 0, &wanted, nullptr, 0);
}

AudioError Report(AudioError error)
{
    SetLastAudioError(error);
    return error;
}
} // namespace

struct AudioDevice::State
{
    explicit State(AudioMixer& mixer) : mixer(mixer) {}

    AudioMixer& mixer;
    bool open = false;

    // The SDL device and the pause flag, shared by the caller's thread and the service thread.
    std::mutex deviceMutex;
    SDL_AudioDeviceID device = 0;
    bool paused = false;
    Clock::time_point nextReopen{};
    bool reopenFailureLogged = false;

    // This is the id the event watch matches removals against. It is cleared to 0 before the
    // device is closed, so that device's removal is ignored.
    std::atomic<SDL_AudioDeviceID> watchedDevice{0};
    // The watch raises this flag; KeepOutputOpen clears it with exchange, so each removal is
    // handled once.
    std::atomic<bool> removed{false};
    std::atomic<bool> stopping{false};
    // The value is atomic because GetReopenCount reads it without taking deviceMutex.
    std::atomic<std::uint32_t> reopenCount{0};
    std::thread service;

    // SDL may call this on its audio thread: it only raises a flag and wakes the service thread.
    static int SDLCALL WatchEvents(void* user, SDL_Event* event)
    {
        auto* state = static_cast<State*>(user);
        // Removals of capture devices and of other output devices are ignored.
        if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture &&
            event->adevice.which == state->watchedDevice.load())
        {
            state->removed = true;
            // Waking the thread makes the reopen happen now instead of after up to kServicePeriod.
            state->mixer.WakeSyncWaiters();
        }
        return 0;
    }

    void Serve()
    {
        while (!stopping)
        {
            // The wait returns early when a sync fires or when WakeSyncWaiters is called. Syncs
            // are delivered without deviceMutex held.
            mixer.WaitForSyncs(kServicePeriod);
            mixer.DeliverSyncs();
            // This second check keeps a reopen from starting once Close has set stopping.
            if (!stopping)
                KeepOutputOpen();
        }
    }

    void KeepOutputOpen()
    {
        std::lock_guard lock(deviceMutex);
        bool lost = removed.exchange(false);
        // A device that SDL reports stopped counts as lost even without a removal event.
        if (device && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED)
            lost = true;
        if (lost && device)
        {
            BRANTLE_LOG("Audio: output device lost, reopening the default device\n");
            watchedDevice = 0;
            SDL_CloseAudioDevice(device);
            device = 0;
            // The flag is reset so that the first failed reopen of this loss is logged, and later
            // ones are not.
            reopenFailureLogged = false;
        }
        // nextReopen starts at the clock's epoch, so the first attempt is immediate. Later
        // attempts come at most once per kReopenInterval.
        if (device || Clock::now() < nextReopen)
            return;
        nextReopen = Clock::now() + kReopenInterval;
        device = OpenOutput(nullptr, mixer);
        if (!device)
        {
            if (!reopenFailureLogged)
                BRANTLE_LOG("Audio: cannot reopen an output device: %s\n", SDL_GetError());
            reopenFailureLogged = true;
            return;
        }
        watchedDevice = device;
        // The new device takes the stored pause state, so a paused game stays silent after the
        // reopen.
        SDL_PauseAudioDevice(device, paused ? 1 : 0);
        ++reopenCount;
        BRANTLE_LOG("Audio: reopened the default output device\n");
    }
};

AudioDevice::AudioDevice(AudioMixer& mixer) : m_state(std::make_unique<State>(mixer)) {}

AudioDevice::~AudioDevice()
{
    Close();
}

int AudioDevice::GetDeviceCount()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    int count = SDL_GetNumAudioDevices(0);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // A negative count from SDL becomes 0.
    return count > 0 ? count : 0;
}

bool AudioDevice::GetDeviceDescription(int device, std::string& description)
{
    if (device < 1 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // Device numbers start at 1 and SDL's indexes start at 0, so device 1 is index 0.
    const char* name = device <= SDL_GetNumAudioDevices(0) ? SDL_GetAudioDeviceName(device - 1, 0) : nullptr;
    if (name)
        description = name;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return name != nullptr;
}

AudioError AudioDevice::Open(int device)
{
    State& state = *m_state;
    if (state.open)
        return Report(AudioError::AlreadyInitialised);
    // Numbers below 1 other than kAudioDefaultDevice are refused before any subsystem starts.
    if (device != kAudioDefaultDevice && device < 1)
        return Report(AudioError::InvalidArgument);
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
    {
        BRANTLE_LOG("Audio: cannot start SDL events: %s\n", SDL_GetError());
        return Report(AudioError::DriverUnavailable);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        BRANTLE_LOG("Audio: cannot start the audio driver: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        return Report(AudioError::DriverUnavailable);
    }
    // Each later failure calls this to stop both subsystems.
    auto quit = []
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    };
    std::string name;
    if (device != kAudioDefaultDevice)
    {
        const char* listed =
            device <= SDL_GetNumAudioDevices(0) ? SDL_GetAudioDeviceName(device - 1, 0) : nullptr;
        if (!listed)
        {
            quit();
            return Report(AudioError::InvalidArgument);
        }
        name = listed;
    }
    // An empty name means the default device was asked for.
    SDL_AudioDeviceID id = OpenOutput(name.empty() ? nullptr : name.c_str(), state.mixer);
    if (!id)
    {
        BRANTLE_LOG("Audio: cannot open the output device: %s\n", SDL_GetError());
        quit();
        return Report(AudioError::DeviceUnavailable);
    }
    {
        std::lock_guard lock(state.deviceMutex);
        state.device = id;
        state.paused = false;
        state.watchedDevice = id;
        state.removed = false;
    }
    state.stopping = false;
    state.reopenCount = 0;
    // The watch is installed before the service thread starts and before output is unpaused.
    SDL_AddEventWatch(&State::WatchEvents, &state);
    SDL_PauseAudioDevice(id, 0);
    {
        const QuitSignalsBlockedScope mainThreadSignals;
        state.service = std::thread([&state] { state.Serve(); });
    }
    // The device is marked open only at the end, so every failure path leaves it closed.
    state.open = true;
    return Report(AudioError::None);
}

void AudioDevice::Close()
{
    State& state = *m_state;
    if (!state.open)
        return;
    // The watch is removed first, so SDL no longer calls into state while it is being torn down.
    SDL_DelEventWatch(&State::WatchEvents, &state);
    state.stopping = true;
    // This wakes Serve out of WaitForSyncs, so the join does not wait for the period to run out.
    state.mixer.WakeSyncWaiters();
    // The thread is joined before the device is closed, so KeepOutputOpen cannot reopen a device
    // behind Close.
    state.service.join();
    {
        std::lock_guard lock(state.deviceMutex);
        if (state.device)
            SDL_CloseAudioDevice(state.device);
        state.device = 0;
        state.watchedDevice = 0;
    }
    // Syncs fired by the last mixes are delivered on the caller's thread, now that no mixing
    // remains.
    state.mixer.DeliverSyncs();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    state.open = false;
    SetLastAudioError(AudioError::None);
}

bool AudioDevice::IsOpen() const
{
    return m_state->open;
}

AudioError AudioDevice::Pause()
{
    return SetPaused(true);
}

AudioError AudioDevice::Start()
{
    return SetPaused(false);
}

AudioError AudioDevice::SetPaused(bool paused)
{
    State& state = *m_state;
    if (!state.open)
        return Report(AudioError::NotInitialised);
    std::lock_guard lock(state.deviceMutex);
    // paused is stored even while no device is open, so KeepOutputOpen applies it to the next
    // device.
    state.paused = paused;
    if (state.device)
        SDL_PauseAudioDevice(state.device, paused ? 1 : 0);
    return Report(AudioError::None);
}

std::uint32_t AudioDevice::GetReopenCount() const
{
    return m_state->reopenCount;
}
} // namespace Brantle::Platform
