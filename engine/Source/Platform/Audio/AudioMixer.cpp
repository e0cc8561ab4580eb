/*
 * Mixes sample plays, streams and tracker music into 16-bit stereo for the audio device, and
 * queues end-of-data callbacks for another thread. Samples, channels and syncs live in three
 * HandlePools, each tagged with its own kind, so a lookup can tell a stale handle from one of the
 * wrong kind. The state is only touched under one mutex. Mix walks the playing list, adds each
 * channel into a float accumulator and converts it to int16. When a channel's data ends,
 * FireEndSyncs queues that channel's syncs in fired. DeliverSyncs copies the queued calls out
 * under the lock and runs the callbacks after releasing it.
 */
#include "Platform/Audio/AudioMixer.h"

#include "Base/MemoryTally.h"
#include "Platform/Audio/AudioDecoders.h"
#include "Platform/Audio/HandlePool.h"
#include "Platform/Audio/MixKernels.h"
#include "Platform/Audio/StreamSource.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <new>

namespace Brantle::Platform
{
using MixKernels::kUnitStep;

namespace
{
// Each pool has its own tag, so FindChannel and FindSample can report a handle from another pool
// as WrongHandleKind.
constexpr std::uint32_t kKindSample = 1;
constexpr std::uint32_t kKindChannel = 2;
constexpr std::uint32_t kKindSync = 3;

enum class ChannelKind
{
    SamplePlay,
    Stream,
    Music,
};

struct Channel
{
    ChannelKind kind = ChannelKind::SamplePlay;
    ChannelState state = ChannelState::Stopped;
    bool fresh = false; // a sample's channel handed out and neither played nor stopped yet
    bool loop = false;
    bool listed = false; // in the playing list
    // The volume ranges from 0 to kAudioMaxVolume; SetChannelVolume clamps it, and the mixers
    // scale it to a gain from 0 to 1.
    int volume = kAudioMaxVolume;
    std::uint32_t sample = 0;   // the sample a play belongs to
    std::uint64_t position = 0; // 32.32 frames of the channel's data
    // The step is the number of source frames advanced per output frame, in the same 32.32 form;
    // kUnitStep plays one frame per output frame.
    std::uint64_t step = kUnitStep;
    std::unique_ptr<StreamSource> source; // streams and musics
    std::vector<std::uint32_t> syncs;     // attached syncs, in the order they were set
};

struct Sample
{
    // The values are interleaved, with channels values per frame, so frames is pcm.size() /
    // channels.
    std::vector<std::int16_t> pcm;
    int channels = 1;
    std::size_t frames = 0;
    std::uint64_t step = kUnitStep;
    int maxPlays = 1;
    SampleOverride override = SampleOverride::None;
    std::vector<std::uint32_t> plays; // its channels, at most maxPlays
};

std::int64_t SampleBytes(const Sample& sample)
{
    // This counts capacity, the memory held. The same stored sample is measured when the tally is
    // added and when it is removed, so the two amounts match.
    return static_cast<std::int64_t>(sample.pcm.capacity() * sizeof(std::int16_t));
}

struct Sync
{
    // channel is the index that ReleaseAllSyncs matches on. channelHandle is passed to the
    // callback and checked by RemoveSync.
    std::uint32_t channel = 0;
    AudioHandle channelHandle = 0;
    bool oneTime = false;
    // attached means the sync is still in its channel's syncs list. A one-time sync leaves the
    // list when it fires but stays allocated until it is delivered.
    bool attached = false;
    AudioSyncCallback callback = nullptr;
    std::uint64_t user = 0;
    // The count saturates at the uint32 maximum instead of wrapping.
    std::uint32_t pending = 0; // fired and not yet delivered
};

std::uint64_t StepFor(int rate)
{
    // If kAudioOutputRate is 44,100, a 22,050 Hz source gets (22,050 << 32) / 44,100 = 2^31, which
    // is half a frame per output frame.
    return (static_cast<std::uint64_t>(rate) << 32) / kAudioOutputRate;
}

AudioError Report(AudioError error)
{
    SetLastAudioError(error);
    return error;
}

AudioHandle Fail(AudioError error)
{
    SetLastAudioError(error);
    // 0 is the handle returned on failure.
    return 0;
}
} // namespace

struct AudioMixer::State
{
    mutable std::mutex mutex;
    std::condition_variable syncCondition;
    HandlePool<Sample> samples{kKindSample};
    HandlePool<Channel> channels{kKindChannel};
    HandlePool<Sync> syncs{kKindSync};
    // Order is not kept: removal swaps in the last entry. The listed flag keeps any channel from
    // being added twice.
    std::vector<std::uint32_t> playing; // channels in state Playing
    // A sync appears here at most once; further firings before delivery only raise its pending
    // count.
    std::vector<AudioHandle> fired;     // syncs with pending callbacks, in firing order
    // This flag tells Mix to notify waiters once it has released the mutex.
    bool newlyFired = false;
    // WakeSyncWaiters changes this count, so WaitForSyncs returns even when nothing fired.
    std::uint64_t wakeCount = 0;
    std::thread::id mixThread;
    // The buffer holds kAudioBufferFrames stereo frames and is allocated once. Mix works in chunks
    // of that size, so it never allocates.
    std::vector<float> accumulator = std::vector<float>(kAudioBufferFrames * 2);

    // The channel's index, or the reason there is none.
    AudioError FindChannel(AudioHandle handle, std::uint32_t& index) const
    {
        if (auto found = channels.Find(handle))
        {
            index = *found;
            return AudioError::None;
        }
        // A handle found in another pool is WrongHandleKind. Anything else, stale or never issued,
        // is InvalidHandle.
        bool otherKind = samples.Find(handle) || syncs.Find(handle);
        return otherKind ? AudioError::WrongHandleKind : AudioError::InvalidHandle;
    }

    AudioError FindSample(AudioHandle handle, std::uint32_t& index) const
    {
        if (auto found = samples.Find(handle))
        {
            index = *found;
            return AudioError::None;
        }
        bool otherKind = channels.Find(handle) || syncs.Find(handle);
        return otherKind ? AudioError::WrongHandleKind : AudioError::InvalidHandle;
    }

    // Frees a stream or music channel; a channel of another kind is refused.
    AudioError FreeChannelOfKind(AudioHandle handle, ChannelKind kind)
    {
        std::uint32_t index = 0;
        if (AudioError error = FindChannel(handle, index); error != AudioError::None)
            return error;
        // For example, FreeStream given a music handle is refused here.
        if (channels[index].kind != kind)
            return AudioError::WrongHandleKind;
        FreeChannel(index);
        return AudioError::None;
    }

    void List(std::uint32_t index)
    {
        Channel& channel = channels[index];
        if (!channel.listed)
        {
            // push_back stays within the capacity reserved for every channel, so the playing list
            // never reallocates.
            playing.push_back(index);
            channel.listed = true;
        }
    }

    void Unlist(std::uint32_t index)
    {
        Channel& channel = channels[index];
        if (!channel.listed)
            return;
        // The channel is listed, so it is always found. The last entry takes its place.
        auto found = std::find(playing.begin(), playing.end(), index);
        *found = playing.back();
        playing.pop_back();
        channel.listed = false;
    }

    void StopChannel(std::uint32_t index)
    {
        Unlist(index);
        Channel& channel = channels[index];
        channel.state = ChannelState::Stopped;
        channel.fresh = false;
    }

    void DropFired(AudioHandle sync)
    {
        fired.erase(std::remove(fired.begin(), fired.end(), sync), fired.end());
    }

    void ReleaseSync(std::uint32_t index)
    {
        // A sync with pending callbacks is also taken out of fired, so it is never delivered after
        // its release.
        if (syncs[index].pending != 0)
            DropFired(syncs.HandleOf(index));
        syncs.Release(index);
    }

    // Drops the syncs still attached to a channel (fired one-time syncs wait
    // for delivery on their own).
    void ReleaseAttachedSyncs(Channel& channel)
    {
        for (std::uint32_t sync : channel.syncs)
            ReleaseSync(sync);
        channel.syncs.clear();
    }

    // Drops every sync of a channel that is being freed, delivered or not.
    void ReleaseAllSyncs(std::uint32_t channelIndex)
    {
        ReleaseAttachedSyncs(channels[channelIndex]);
        // A fired one-time sync is no longer in the channel's list but still names this channel
        // index. Because the index will be reused, these syncs are released too, and any callbacks
        // they have pending are dropped.
        syncs.ForEachUsed(
            [&](std::uint32_t index, Sync& sync)
            {
                if (sync.channel == channelIndex)
                    ReleaseSync(index);
            });
    }

    void FreeChannel(std::uint32_t index)
    {
        Unlist(index);
        ReleaseAllSyncs(index);
        channels.Release(index);
    }

    // A sample channel's place handed out again: a new handle, a fresh play.
    AudioHandle ReissuePlay(std::uint32_t index)
    {
        // Only the syncs attached to the old handle are released; fired one-time syncs still wait
        // for delivery. Reissue makes the old handle invalid, so callers holding it get
        // InvalidHandle.
        StopChannel(index);
        Channel& channel = channels[index];
        ReleaseAttachedSyncs(channel);
        channels.Reissue(index);
        channel.fresh = true;
        channel.loop = false;
        channel.volume = kAudioMaxVolume;
        channel.position = 0;
        return channels.HandleOf(index);
    }

    void FireEndSyncs(Channel& channel)
    {
        // i advances only past syncs that stay, because a one-time sync is erased in place.
        for (std::size_t i = 0; i < channel.syncs.size();)
        {
            std::uint32_t index = channel.syncs[i];
            Sync& sync = syncs[index];
            // Only a sync's first firing appends to fired; repeats before delivery just raise
            // pending.
            if (sync.pending == 0)
                fired.push_back(syncs.HandleOf(index)); // capacity reserved by SetEndSync
            if (sync.pending != std::numeric_limits<std::uint32_t>::max())
                ++sync.pending;
            newlyFired = true;
            if (sync.oneTime)
            {
                sync.attached = false;
                // Erasing only shrinks the list, so the audio thread does not allocate here.
                channel.syncs.erase(channel.syncs.begin() + static_cast<std::ptrdiff_t>(i));
            }
            else
                ++i;
        }
    }

    // Mixes frames of one play of a sample; false once it has stopped.
    bool MixSamplePlay(Channel& channel, float* accumulator, std::size_t frames)
    {
        const Sample& sample = samples[channel.sample];
        // end is the sample's length in 32.32 form, so a 100-frame sample ends at 100 << 32.
        const std::uint64_t end = static_cast<std::uint64_t>(sample.frames) << 32;
        const float gain = static_cast<float>(channel.volume) / kAudioMaxVolume;
        std::size_t produced = 0;
        while (true)
        {
            // At the end the syncs fire. A loop wraps the position modulo end and keeps the
            // overshoot: with end at 100 frames, 101.5 becomes 1.5. When end is 0, the play stops
            // instead, because a modulo by zero is impossible.
            if (channel.position >= end)
            {
                FireEndSyncs(channel);
                if (!channel.loop || end == 0)
                {
                    channel.position = end;
                    return false;
                }
                channel.position %= end;
            }
            if (produced == frames)
                return true;
            std::size_t wanted = frames - produced;
            float* target = accumulator + 2 * produced;
            // At the unit step, frames are copied straight from first, limited to the frames left
            // in the sample. position < end guarantees first < frames.
            if (channel.step == kUnitStep)
            {
                std::size_t first = static_cast<std::size_t>(channel.position >> 32);
                std::size_t count = std::min(wanted, sample.frames - first);
                if (gain > 0.0f)
                    MixKernels::AddInt16(target, sample.pcm.data(), sample.channels, first, count, gain);
                channel.position += static_cast<std::uint64_t>(count) << 32;
                produced += count;
            }
            else
            {
                // left is the number of output frames before the position reaches end, rounded up.
                // If 10 frames remain and the step is 3, left is 4, at offsets 0, 3, 6 and 9.
                std::uint64_t left = (end - channel.position + channel.step - 1) / channel.step;
                std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, wanted));
                // With zero gain the position still advances, so a silent play keeps its place and
                // ends on time.
                if (gain > 0.0f)
                    channel.position = MixKernels::AddInt16Resampled(
                        target, sample.pcm.data(), sample.channels, sample.frames, channel.position,
                        channel.step, count, gain);
                else
                    channel.position += channel.step * count;
                produced += count;
            }
        }
    }

    // Mixes frames of a stream or a music; false once it has stopped.
    bool MixDecoded(Channel& channel, float* accumulator, std::size_t frames)
    {
        StreamSource& source = *channel.source;
        // The source's float frames are scaled by 32768, the int16 range that the sample path
        // accumulates in.
        const float gain = static_cast<float>(channel.volume) / kAudioMaxVolume * 32768.0f;
        std::size_t produced = 0;
        while (true)
        {
            std::size_t frame = static_cast<std::size_t>(channel.position >> 32);
            // The current frame and the next one are needed for interpolation. When fewer than two
            // remain decoded and the source has not ended, more is decoded.
            if (frame + 1 >= source.End() && !source.Ended())
                source.Fill(frame);
            // A frame still beyond End after the fill means the data has ended.
            if (frame >= source.End())
            {
                FireEndSyncs(channel);
                // A looping source that decoded nothing since its rewind would rewind forever, so
                // it stops instead.
                if (!channel.loop || source.DecodedSinceRewind() == 0)
                {
                    channel.position = static_cast<std::uint64_t>(source.End()) << 32;
                    return false;
                }
                source.Rewind();
                channel.position = 0;
                continue;
            }
            if (produced == frames)
                return true;
            std::size_t wanted = frames - produced;
            float* target = accumulator + 2 * produced;
            if (channel.step == kUnitStep)
            {
                // At the unit step, decoded frames are added directly up to End, and the outer
                // loop fills again as needed.
                std::size_t count = std::min(wanted, source.End() - frame);
                if (gain > 0.0f)
                    MixKernels::AddFloatStereo(target, source.Frame(frame), count, gain);
                channel.position += static_cast<std::uint64_t>(count) << 32;
                produced += count;
                continue;
            }
            // Interpolate while the next frame is decoded; after the data's end
            // the last frame stands in for it.
            std::size_t last = source.End() - 1;
            // Until the source has ended, interpolation stops before the last decoded frame, whose
            // successor is not decoded yet. The outer loop then fills more and comes back here.
            std::size_t limit = source.Ended() ? last + 1 : last;
            std::size_t count = 0;
            // This scale maps the position's low 32 bits to the range 0 to 1, so 0x80000000 gives
            // 0.5.
            constexpr float kFractionScale = 1.0f / 4294967296.0f;
            while (count < wanted && (channel.position >> 32) < limit)
            {
                std::size_t at = static_cast<std::size_t>(channel.position >> 32);
                const float* a = source.Frame(at);
                const float* b = source.Frame(std::min(at + 1, last));
                float fraction =
                    static_cast<float>(static_cast<std::uint32_t>(channel.position)) * kFractionScale;
                // Each output value is a linear blend of frames at and at + 1, weighted by the
                // fraction.
                target[2 * count] += (a[0] + (b[0] - a[0]) * fraction) * gain;
                target[2 * count + 1] += (a[1] + (b[1] - a[1]) * fraction) * gain;
                channel.position += channel.step;
                ++count;
            }
            produced += count;
        }
    }

    AudioHandle AddDecodedChannel(ChannelKind kind, std::unique_ptr<StreamSource> source)
    {
        // An empty result from Allocate is reported as OutOfMemory.
        auto index = channels.Allocate();
        if (!index)
            return Fail(AudioError::OutOfMemory);
        Channel& channel = channels[*index];
        channel.kind = kind;
        channel.step = StepFor(source->GetRate());
        channel.source = std::move(source);
        // Room for every channel is reserved in playing, so List never reallocates.
        playing.reserve(channels.Capacity());
        return channels.HandleOf(*index);
    }
};

AudioMixer::AudioMixer() : m_state(std::make_unique<State>()) {}

AudioMixer::~AudioMixer() = default;

AudioHandle AudioMixer::CreateSample(const void* data, std::size_t size, int maxPlays,
                                     SampleOverride override)
{
    // Null data with a nonzero size is refused. Null data with size 0 reaches the decoder, which
    // refuses it, and UnsupportedFormat is reported.
    if (maxPlays < 1 || maxPlays > kAudioMaxSamplePlays || (!data && size != 0))
        return Fail(AudioError::InvalidArgument);
    if (size > kAudioMaxDataBytes)
        return Fail(AudioError::DataTooLarge);
    try
    {
        // Decoding happens before the mutex is taken, so a long decode does not hold up Mix.
        auto decoder = OpenSoundDecoder(static_cast<const std::uint8_t*>(data), size);
        if (!decoder)
            return Fail(AudioError::UnsupportedFormat);
        Sample sample;
        sample.channels = decoder->GetChannels();
        sample.step = StepFor(decoder->GetRate());
        sample.maxPlays = maxPlays;
        sample.override = override;
        // This is the largest number of int16 values a decoded sample may hold.
        const std::size_t maxValues = kAudioMaxDecodedSampleBytes / sizeof(std::int16_t);
        // The decoder reads blocks of 16,384 frames, interleaved with channels values per frame.
        std::vector<float> block(16384 * static_cast<std::size_t>(sample.channels));
        while (std::size_t got = decoder->Read(block.data(), 16384))
        {
            std::size_t values = got * static_cast<std::size_t>(sample.channels);
            const std::size_t at = sample.pcm.size();
            // The limit is checked before resizing, so an oversized sample fails without growing
            // past the limit.
            if (at + values > maxValues)
                return Fail(AudioError::DataTooLarge);
            sample.pcm.resize(at + values);
            std::int16_t* out = sample.pcm.data() + at;
            for (std::size_t i = 0; i < values; ++i)
                out[i] = static_cast<std::int16_t>(
                    std::lrint(std::clamp(block[i] * 32768.0f, -32768.0f, 32767.0f)));
        }
        // Shrinking the buffer makes SampleBytes count little more than the decoded values.
        sample.pcm.shrink_to_fit();
        sample.frames = sample.pcm.size() / static_cast<std::size_t>(sample.channels);

        std::lock_guard lock(m_state->mutex);
        auto index = m_state->samples.Allocate();
        if (!index)
            return Fail(AudioError::OutOfMemory);
        // The tally is measured before the move; vector move assignment keeps the buffer, so
        // FreeSample later removes the same amount.
        MemoryTally::Add(MemoryTally::Sounds, SampleBytes(sample));
        m_state->samples[*index] = std::move(sample);
        SetLastAudioError(AudioError::None);
        return m_state->samples.HandleOf(*index);
    }
    catch (const std::bad_alloc&)
    {
        return Fail(AudioError::OutOfMemory);
    }
}

AudioHandle AudioMixer::CreateStream(std::vector<std::uint8_t> data)
{
    if (data.size() > kAudioMaxDataBytes)
        return Fail(AudioError::DataTooLarge);
    try
    {
        auto source = StreamSource::OpenSound(std::move(data));
        if (!source)
            return Fail(AudioError::UnsupportedFormat);
        std::lock_guard lock(m_state->mutex);
        AudioHandle handle = m_state->AddDecodedChannel(ChannelKind::Stream, std::move(source));
        if (handle)
            SetLastAudioError(AudioError::None);
        return handle;
    }
    catch (const std::bad_alloc&)
    {
        return Fail(AudioError::OutOfMemory);
    }
}

AudioHandle AudioMixer::CreateMusic(const void* data, std::size_t size)
{
    if (!data && size != 0)
        return Fail(AudioError::InvalidArgument);
    if (size > kAudioMaxDataBytes)
        return Fail(AudioError::DataTooLarge);
    try
    {
        auto source = StreamSource::OpenTracker(static_cast<const std::uint8_t*>(data), size);
        if (!source)
            return Fail(AudioError::UnsupportedFormat);
        std::lock_guard lock(m_state->mutex);
        AudioHandle handle = m_state->AddDecodedChannel(ChannelKind::Music, std::move(source));
        if (handle)
            SetLastAudioError(AudioError::None);
        return handle;
    }
    catch (const std::bad_alloc&)
    {
        return Fail(AudioError::OutOfMemory);
    }
}

AudioError AudioMixer::FreeSample(AudioHandle sample)
{
    std::lock_guard lock(m_state->mutex);
    std::uint32_t index = 0;
    if (AudioError error = m_state->FindSample(sample, index); error != AudioError::None)
        return Report(error);
    // Every play channel of the sample is freed, with its syncs, before the sample's place is
    // released.
    for (std::uint32_t play : m_state->samples[index].plays)
        m_state->FreeChannel(play);
    MemoryTally::Remove(MemoryTally::Sounds, SampleBytes(m_state->samples[index]));
    m_state->samples.Release(index);
    return Report(AudioError::None);
}

AudioError AudioMixer::FreeStream(AudioHandle stream)
{
    std::lock_guard lock(m_state->mutex);
    return Report(m_state->FreeChannelOfKind(stream, ChannelKind::Stream));
}

AudioError AudioMixer::FreeMusic(AudioHandle music)
{
    std::lock_guard lock(m_state->mutex);
    return Report(m_state->FreeChannelOfKind(music, ChannelKind::Music));
}

AudioHandle AudioMixer::GetSampleChannel(AudioHandle sampleHandle)
{
    std::lock_guard lock(m_state->mutex);
    State& state = *m_state;
    std::uint32_t sampleIndex = 0;
    if (AudioError error = state.FindSample(sampleHandle, sampleIndex); error != AudioError::None)
        return Fail(error);
    Sample& sample = state.samples[sampleIndex];

    // New places first, so that handles of plays that ended stay valid as long as possible.
    if (sample.plays.size() < static_cast<std::size_t>(sample.maxPlays))
    {
        auto index = state.channels.Allocate();
        if (!index)
            return Fail(AudioError::NoFreeChannel);
        sample.plays.push_back(*index);
        state.playing.reserve(state.channels.Capacity());
        Channel& channel = state.channels[*index];
        channel.kind = ChannelKind::SamplePlay;
        channel.sample = sampleIndex;
        channel.step = sample.step;
        channel.fresh = true;
        SetLastAudioError(AudioError::None);
        return state.channels.HandleOf(*index);
    }
    // A stopped play is reused only if it is not fresh. A fresh play was handed out and not yet
    // played, so its caller still expects it.
    for (std::uint32_t play : sample.plays)
    {
        const Channel& channel = state.channels[play];
        if (channel.state == ChannelState::Stopped && !channel.fresh)
        {
            SetLastAudioError(AudioError::None);
            return state.ReissuePlay(play);
        }
    }
    // Without HighestPosition the request fails. With it, the play furthest into the sample is
    // taken over: of positions 10 and 40, the one at 40.
    if (sample.override != SampleOverride::HighestPosition)
        return Fail(AudioError::NoFreeChannel);
    std::uint32_t furthest = sample.plays.front();
    for (std::uint32_t play : sample.plays)
        if (state.channels[play].position > state.channels[furthest].position)
            furthest = play;
    SetLastAudioError(AudioError::None);
    return state.ReissuePlay(furthest);
}

AudioError AudioMixer::Play(AudioHandle handle, bool restart)
{
    std::lock_guard lock(m_state->mutex);
    State& state = *m_state;
    std::uint32_t index = 0;
    if (AudioError error = state.FindChannel(handle, index); error != AudioError::None)
        return Report(error);
    Channel& channel = state.channels[index];
    if (channel.kind == ChannelKind::SamplePlay)
    {
        const Sample& sample = state.samples[channel.sample];
        // A play that reached its end starts over even without restart. Otherwise a paused play
        // resumes where it was.
        if (restart || channel.position >= (static_cast<std::uint64_t>(sample.frames) << 32))
            channel.position = 0;
    }
    else
    {
        StreamSource& source = *channel.source;
        // A stream counts as finished only when its source has ended and the position is at or
        // past End.
        bool atEnd = source.Ended() && (channel.position >> 32) >= source.End();
        if (restart || atEnd)
        {
            source.Rewind();
            channel.position = 0;
        }
    }
    // Clearing fresh lets GetSampleChannel reuse this play once it has stopped.
    channel.fresh = false;
    channel.state = ChannelState::Playing;
    state.List(index);
    return Report(AudioError::None);
}

AudioError AudioMixer::Pause(AudioHandle handle)
{
    std::lock_guard lock(m_state->mutex);
    std::uint32_t index = 0;
    if (AudioError error = m_state->FindChannel(handle, index); error != AudioError::None)
        return Report(error);
    Channel& channel = m_state->channels[index];
    // Pausing a paused channel succeeds; only a stopped channel is refused. The position is kept
    // for Play.
    if (channel.state == ChannelState::Stopped)
        return Report(AudioError::NotPlaying);
    m_state->Unlist(index);
    channel.state = ChannelState::Paused;
    return Report(AudioError::None);
}

AudioError AudioMixer::Stop(AudioHandle handle)
{
    std::lock_guard lock(m_state->mutex);
    std::uint32_t index = 0;
    if (AudioError error = m_state->FindChannel(handle, index); error != AudioError::None)
        return Report(error);
    m_state->StopChannel(index);
    return Report(AudioError::None);
}

ChannelState AudioMixer::GetChannelState(AudioHandle handle) const
{
    std::lock_guard lock(m_state->mutex);
    std::uint32_t index = 0;
    if (AudioError error = m_state->FindChannel(handle, index); error != AudioError::None)
    {
        SetLastAudioError(error);
        return ChannelState::Stopped;
    }
    SetLastAudioError(AudioError::None);
    return m_state->channels[index].state;
}

AudioError AudioMixer::SetChannelVolume(AudioHandle handle, int volume)
{
    std::lock_guard lock(m_state->mutex);
    std::uint32_t index = 0;
    if (AudioError error = m_state->FindChannel(handle, index); error != AudioError::None)
        return Report(error);
    m_state->channels[index].volume = std::clamp(volume, 0, kAudioMaxVolume);
    return Report(AudioError::None);
}

int AudioMixer::GetChannelVolume(AudioHandle handle) const
{
    std::lock_guard lock(m_state->mutex);
    std::uint32_t index = 0;
    if (AudioError error = m_state->FindChannel(handle, index); error != AudioError::None)
    {
        SetLastAudioError(error);
        // -1 stands for no volume, since valid volumes are never negative.
        return -1;
    }
    SetLastAudioError(AudioError::None);
    return m_state->channels[index].volume;
}

AudioError AudioMixer::SetChannelLoop(AudioHandle handle, bool loop)
{
    std::lock_guard lock(m_state->mutex);
    std::uint32_t index = 0;
    if (AudioError error = m_state->FindChannel(handle, index); error != AudioError::None)
        return Report(error);
    m_state->channels[index].loop = loop;
    return Report(AudioError::None);
}

AudioError AudioMixer::GetChannelPosition(AudioHandle handle, std::uint64_t& frames) const
{
    std::lock_guard lock(m_state->mutex);
    std::uint32_t index = 0;
    if (AudioError error = m_state->FindChannel(handle, index); error != AudioError::None)
        return Report(error);
    // Only whole frames are returned; the 32-bit fraction is dropped.
    frames = m_state->channels[index].position >> 32;
    return Report(AudioError::None);
}

AudioHandle AudioMixer::SetEndSync(AudioHandle handle, bool oneTime, AudioSyncCallback callback,
                                   std::uint64_t user)
{
    // The callback is checked before the mutex is taken.
    if (!callback)
        return Fail(AudioError::InvalidArgument);
    std::lock_guard lock(m_state->mutex);
    State& state = *m_state;
    std::uint32_t channelIndex = 0;
    if (AudioError error = state.FindChannel(handle, channelIndex); error != AudioError::None)
        return Fail(error);
    try
    {
        auto index = state.syncs.Allocate();
        if (!index)
            return Fail(AudioError::OutOfMemory);
        // Firing appends to these lists on the audio thread: make room now.
        state.fired.reserve(state.syncs.Capacity());
        // The channel's list grows here on the caller's thread, so firing on the audio thread only
        // ever erases from it.
        state.channels[channelIndex].syncs.push_back(*index);
        Sync& sync = state.syncs[*index];
        sync.channel = channelIndex;
        // The handle is stored so RemoveSync can demand the same channel handle and the callback
        // receives it.
        sync.channelHandle = handle;
        sync.oneTime = oneTime;
        sync.attached = true;
        sync.callback = callback;
        sync.user = user;
        SetLastAudioError(AudioError::None);
        return state.syncs.HandleOf(*index);
    }
    catch (const std::bad_alloc&)
    {
        return Fail(AudioError::OutOfMemory);
    }
}

AudioError AudioMixer::RemoveSync(AudioHandle channelHandle, AudioHandle syncHandle)
{
    std::lock_guard lock(m_state->mutex);
    State& state = *m_state;
    auto index = state.syncs.Find(syncHandle);
    // A sync given with another channel handle is reported as InvalidHandle, even if the sync
    // exists.
    if (!index || state.syncs[*index].channelHandle != channelHandle)
        return Report(AudioError::InvalidHandle);
    Sync& sync = state.syncs[*index];
    // A fired one-time sync is already out of its channel's list.
    if (sync.attached)
    {
        auto& list = state.channels[sync.channel].syncs;
        list.erase(std::remove(list.begin(), list.end(), *index), list.end());
    }
    state.ReleaseSync(*index);
    return Report(AudioError::None);
}

std::size_t AudioMixer::DeliverSyncs()
{
    // The calls are copied out so the callbacks run without the mutex held.
    struct Call
    {
        AudioSyncCallback callback;
        AudioHandle sync;
        AudioHandle channel;
        std::uint64_t user;
        std::uint32_t count;
    };
    std::vector<Call> calls;
    {
        std::lock_guard lock(m_state->mutex);
        State& state = *m_state;
        calls.reserve(state.fired.size());
        for (AudioHandle handle : state.fired)
        {
            auto index = state.syncs.Find(handle);
            // A handle that can no longer be found is skipped.
            if (!index)
                continue;
            Sync& sync = state.syncs[*index];
            calls.push_back({sync.callback, handle, sync.channelHandle, sync.user, sync.pending});
            sync.pending = 0;
            // A one-time sync is released after its last delivery; pending is reset either way.
            if (sync.oneTime)
                state.syncs.Release(*index);
        }
        state.fired.clear();
    }
    std::size_t delivered = 0;
    // A sync fired three times before delivery gets three calls. The callbacks run unlocked, so
    // they may call back into the mixer.
    for (const Call& call : calls)
        for (std::uint32_t i = 0; i < call.count; ++i, ++delivered)
            call.callback(call.sync, call.channel, call.user);
    SetLastAudioError(AudioError::None);
    return delivered;
}

bool AudioMixer::WaitForSyncs(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_state->mutex);
    // Taking the count before waiting lets the predicate tell a real wake from a spurious one.
    std::uint64_t wake = m_state->wakeCount;
    m_state->syncCondition.wait_for(lock, timeout,
                                    [&] { return !m_state->fired.empty() || m_state->wakeCount != wake; });
    // The result is true only if syncs are waiting; a wake alone returns false.
    return !m_state->fired.empty();
}

void AudioMixer::WakeSyncWaiters()
{
    {
        std::lock_guard lock(m_state->mutex);
        // The count changes under the mutex, so a waiter between its check and its wait cannot
        // miss the wake.
        ++m_state->wakeCount;
    }
    m_state->syncCondition.notify_all();
}

void AudioMixer::Mix(std::int16_t* out, std::size_t frames)
{
    bool fired = false;
    {
        std::lock_guard lock(m_state->mutex);
        State& state = *m_state;
        state.mixThread = std::this_thread::get_id();
        float* accumulator = state.accumulator.data();
        while (frames > 0)
        {
            // The work is done in chunks that fit the accumulator: 2,500 frames become 1,024,
            // 1,024 and 452.
            std::size_t count = std::min<std::size_t>(frames, kAudioBufferFrames);
            std::fill(accumulator, accumulator + 2 * count, 0.0f);
            for (std::size_t i = 0; i < state.playing.size();)
            {
                std::uint32_t index = state.playing[i];
                Channel& channel = state.channels[index];
                bool goesOn = channel.kind == ChannelKind::SamplePlay
                                  ? state.MixSamplePlay(channel, accumulator, count)
                                  : state.MixDecoded(channel, accumulator, count);
                if (goesOn)
                {
                    ++i;
                    continue;
                }
                // Ended: the last channel of the list takes its place and is mixed next.
                channel.state = ChannelState::Stopped;
                channel.listed = false;
                state.playing[i] = state.playing.back();
                state.playing.pop_back();
            }
            // The 2 × count accumulated values are converted to int16 output.
            MixKernels::ConvertToInt16(out, accumulator, 2 * count);
            out += 2 * count;
            frames -= count;
        }
        fired = state.newlyFired;
        state.newlyFired = false;
    }
    // Waiters are notified after the mutex is released, so they can take it at once.
    if (fired)
        m_state->syncCondition.notify_all();
}

std::thread::id AudioMixer::GetMixThread() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->mixThread;
}
} // namespace Brantle::Platform
