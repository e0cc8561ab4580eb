// The audio engine's mixer: the sound data it holds, its channels, their end
// syncs, and the mixing of all playing channels into 44,100 Hz stereo 16-bit
// output. It knows no device: AudioDevice calls Mix from SDL's audio thread,
// tests call it directly.
//
// Three kinds of sound data:
// - A sample is decoded whole when created and may play several times at once,
//   up to its cap; each play is a channel of its own (GetSampleChannel).
// - A stream keeps the file in memory and decodes while it plays; its handle
//   is its one channel, so playing it again restarts that channel.
// - A music is a tracker module rendered while it plays; its handle is its
//   channel, like a stream's.
//
// A channel is Stopped, Playing or Paused, has a volume (0..100, clamped) and
// a loop flag, and may carry end syncs. A sample's channel stays valid after
// it ends or is stopped until GetSampleChannel hands its place out again with a
// new handle, or the sample is freed.
//
// Threads: every call may come from any thread; one internal lock guards all
// state, and Mix holds it while mixing. Decoding a whole sample happens before
// the lock is taken. End-sync callbacks never run inside Mix: Mix records them
// and DeliverSyncs runs them, without the lock held, on the thread that calls
// it, so a callback may call the mixer again.
//
// Errors: nothing throws. Every call records its outcome as the calling
// thread's last error (GetLastAudioError); calls that answer an AudioError
// return that same value.
#pragma once

#include "Platform/Audio/AudioTypes.h"
#include "Platform/Audio/ISoundOutput.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace Brantle::Platform
{
class AudioMixer final : public ISoundOutput
{
public:
    AudioMixer();
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Sound data. The bytes are a whole sound file (Ogg Vorbis, MP3, WAV, AIFF
    // or another format of libsndfile; tracker modules for CreateMusic) of at
    // most kAudioMaxDataBytes. Creation answers 0 on failure: DataTooLarge,
    // UnsupportedFormat (also for data with more than two channels), OutOfMemory,
    // InvalidArgument (maxPlays outside 1..kAudioMaxSamplePlays).
    // Samples copy nothing of the bytes; music copies what it needs; a stream
    // takes the bytes over.
    AudioHandle CreateSample(const void* data, std::size_t size, int maxPlays,
                             SampleOverride override) override;
    AudioHandle CreateStream(std::vector<std::uint8_t> data);
    AudioHandle CreateMusic(const void* data, std::size_t size);
    // Freeing stops the data's channels and ends their handles and syncs
    // (callbacks not yet started are dropped). WrongHandleKind when the handle
    // is of another kind.
    AudioError FreeSample(AudioHandle sample) override;
    AudioError FreeStream(AudioHandle stream);
    AudioError FreeMusic(AudioHandle music);

    // A new channel for one play of the sample, stopped, at volume 100, not
    // looping. When the sample's plays are all taken: with HighestPosition the
    // play that got furthest is stopped and its place handed out with a new
    // handle (the old handle becomes invalid, its syncs are dropped); with None,
    // 0 and NoFreeChannel. A channel counts as taken from this call until it
    // ends or is stopped.
    AudioHandle GetSampleChannel(AudioHandle sample) override;

    // Starts a channel, or continues a paused one. restart starts from the
    // beginning; a channel that had played to its end starts from the beginning
    // in any case.
    AudioError Play(AudioHandle channel, bool restart) override;
    // NotPlaying for a stopped channel; pausing a paused channel does nothing.
    AudioError Pause(AudioHandle channel);
    // Stops without firing end syncs; the handle stays valid.
    AudioError Stop(AudioHandle channel) override;
    // Stopped (and InvalidHandle) for a handle that names no channel.
    ChannelState GetChannelState(AudioHandle channel) const override;
    // Volume 0..100; values outside are clamped.
    AudioError SetChannelVolume(AudioHandle channel, int volume) override;
    // -1 (and InvalidHandle) for a handle that names no channel.
    int GetChannelVolume(AudioHandle channel) const;
    // A looping channel starts again at its end (firing its end syncs each
    // time) until it is stopped or the flag is cleared.
    AudioError SetChannelLoop(AudioHandle channel, bool loop) override;
    // Frames of the channel's own data played so far (at the data's rate).
    AudioError GetChannelPosition(AudioHandle channel, std::uint64_t& frames) const;

    // An end sync: when the channel reaches the end of its data the callback
    // is queued for DeliverSyncs with the sync's handle, the channel's handle
    // and user. A one-time sync is removed once it fires. Answers the sync's
    // handle, 0 on failure (InvalidHandle, InvalidArgument for a null callback).
    AudioHandle SetEndSync(AudioHandle channel, bool oneTime, AudioSyncCallback callback, std::uint64_t user);
    // Removes a sync of that channel, also one that fired and waits for
    // delivery (its callback is then dropped).
    AudioError RemoveSync(AudioHandle channel, AudioHandle sync);

    // Runs the callbacks of fired syncs in the order they fired, on the calling
    // thread, without the mixer's lock. A callback that is being run when its
    // sync is removed still completes. Returns the number of callbacks run.
    std::size_t DeliverSyncs();
    // Waits until a sync has fired, WakeSyncWaiters is called or the timeout
    // passes; true when fired syncs wait for delivery.
    bool WaitForSyncs(std::chrono::milliseconds timeout);
    void WakeSyncWaiters();

    // Mixes the next frames of every playing channel into out (interleaved
    // stereo). Called by the audio thread; never allocates or waits for
    // anything but the mixer's lock.
    void Mix(std::int16_t* out, std::size_t frames);
    // The thread that ran the latest Mix (a default id before the first).
    std::thread::id GetMixThread() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
} // namespace Brantle::Platform
