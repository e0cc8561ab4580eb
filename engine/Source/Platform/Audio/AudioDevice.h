// The audio engine's output: an SDL audio device at 44,100 Hz, stereo, 16-bit,
// 1,024-frame buffers, whose audio thread mixes an AudioMixer, and a service
// thread that delivers the mixer's end-sync callbacks (never on the audio
// thread) and reopens the output when the device is lost.
//
// SDL_AUDIODRIVER chooses the driver (tests use "dummy", or "disk" with
// SDL_DISKAUDIOFILE to capture the output). When the device goes away
// (SDL_AUDIODEVICEREMOVED, or SDL reporting it stopped) the default device is
// reopened, retried twice a second until it opens; the mixer's channels keep
// their state meanwhile.
//
// Threads: Open, Close, Pause and Start belong to one thread (the game's UI
// thread). Close waits for the service thread, so it must not be called from a
// sync callback, nor while holding a lock that a sync callback takes. Nothing
// throws; failures are AudioError values, also recorded as the calling
// thread's last error.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Brantle::Platform
{
class AudioMixer;

class AudioDevice
{
public:
    // The mixer must outlive the device.
    explicit AudioDevice(AudioMixer& mixer);
    // Closes the device.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Output devices of the current driver, numbered from 1; 0 when the
    // driver does not start or lists none.
    static int GetDeviceCount();
    // The name of device 1..GetDeviceCount(); false for other numbers.
    static bool GetDeviceDescription(int device, std::string& description);

    // Starts the driver and opens kAudioDefaultDevice or device 1..count, and
    // starts output. AlreadyInitialised when open; InvalidArgument for another
    // number; DriverUnavailable when the driver cannot start (an unknown or
    // broken SDL_AUDIODRIVER); DeviceUnavailable when the device does not open.
    // A failure leaves the device closed and logs the driver's reason.
    AudioError Open(int device);
    // Stops output and the service thread; the remaining sync callbacks are
    // delivered before it returns. Harmless when closed.
    void Close();
    bool IsOpen() const;

    // Pauses or restarts all output (channels keep their state and position).
    // NotInitialised when closed. Repeating either does nothing more.
    AudioError Pause();
    AudioError Start();

    // How many times the output was reopened after the device was lost.
    std::uint32_t GetReopenCount() const;

private:
    AudioError SetPaused(bool paused);

    struct State;
    std::unique_ptr<State> m_state;
};
} // namespace Brantle::Platform
