// Mixing cost of our audio mixer next to SDL_mixer, on the same files and the
// same number of channels, in the same run.
//
// 48 channels play for 10 s of audio: Ogg Vorbis music streams, WAV effect
// samples (mono and stereo, all looping) and one tracker module. Both mixers
// run on SDL's audio thread with the disk driver writing to /dev/null without
// delay, so each produces its 10 s as fast as it can; the cost is the audio
// thread's CPU time between the end of the first buffer mixed with every
// channel playing and the end of the buffer that completes 10 s, as a fraction
// of real time. Both measurements include the same SDL overhead per buffer.
//
// SDL_mixer plays one music at a time, so it plays the module as its music and
// the Ogg files as chunks, which it decodes whole when loading them. Our Ogg
// files are streams, decoded while they play, so our cost includes decoding
// them. For the same work on both sides, SDL_mixer's cost adds the CPU time it
// spent decoding the Ogg files, in proportion to the seconds played; the ratio
// of that is the headline. Both decode Ogg with libvorbisfile, which takes
// most of the time when several streams play, so a second mix puts WAV
// samples in place of the streams to show the mixing alone.
#include "Platform/Audio/AudioDecoders.h"
#include "Platform/Audio/AudioMixer.h"
#include "TestSounds.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

using namespace Brantle::Platform;

namespace
{
constexpr int kChannels = 48;
constexpr double kAudioSeconds = 10.0;
constexpr double kOggSeconds = 12.0;
constexpr int kRounds = 7;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts buffers on the audio thread and times the ones after the arming.
struct Measurement
{
    std::atomic<bool> armed{false};
    std::atomic<bool> done{false};
    std::size_t frames = 0;
    double start = 0.0;
    double cost = 0.0;

    void OnBuffer(std::size_t bufferFrames)
    {
        if (!armed || done)
            return;
        double now = ThreadSeconds();
        if (start == 0.0)
        {
            start = now;
            return;
        }
        frames += bufferFrames;
        if (frames >= static_cast<std::size_t>(kAudioSeconds * 44100))
        {
            cost = (now - start) / (static_cast<double>(frames) / 44100.0);
            done = true;
        }
    }

    void Wait()
    {
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

struct Files
{
    std::vector<std::vector<std::uint8_t>> oggs;
    std::vector<std::vector<std::uint8_t>> wavs;
    std::vector<std::uint8_t> module;
};

// Music-like Ogg files longer than the run (a chord and a little noise), and
// effect-like WAV files of 0.3 to 2.6 s, for 47 channels beside the module.
Files MakeFiles(int oggStreams)
{
    Files files;
    for (int i = 0; i < oggStreams; ++i)
    {
        auto music = TestSounds::Sine(220.0 * (i + 1), kOggSeconds, 44100, 2, 0.2f);
        auto fifth = TestSounds::Sine(330.0 * (i + 1), kOggSeconds, 44100, 2, 0.15f);
        auto noise = TestSounds::Noise(kOggSeconds, 44100, 2, 0.02f);
        for (std::size_t k = 0; k < music.size(); ++k)
            music[k] += fifth[k] + noise[k];
        files.oggs.push_back(TestSounds::Encode(TestSounds::kOggVorbis, 44100, 2, music));
    }
    for (int i = 0; i < kChannels - 1 - oggStreams; ++i)
    {
        int channels = i % 2 ? 2 : 1;
        double seconds = 0.3 + 0.05 * i;
        auto tone = TestSounds::Sine(300.0 + 37.0 * i, seconds, 44100, channels, 0.3f);
        files.wavs.push_back(TestSounds::Encode(TestSounds::kWav16, 44100, channels, tone));
    }
    files.module = TestSounds::TrackerModule(64);
    return files;
}

struct OurRun
{
    AudioMixer mixer;
    Measurement measurement;
};

void SDLCALL MixOurs(void* user, Uint8* stream, int length)
{
    auto* run = static_cast<OurRun*>(user);
    std::size_t frames = static_cast<std::size_t>(length) / 4;
    run->mixer.Mix(reinterpret_cast<std::int16_t*>(stream), frames);
    run->measurement.OnBuffer(frames);
}

double RunOurs(const Files& files)
{
    OurRun run;
    AudioMixer& mixer = run.mixer;
    std::vector<AudioHandle> channels;
    for (const auto& ogg : files.oggs)
        channels.push_back(mixer.CreateStream(ogg));
    for (const auto& wav : files.wavs)
        channels.push_back(mixer.GetSampleChannel(
            mixer.CreateSample(wav.data(), wav.size(), 32, SampleOverride::HighestPosition)));
    channels.push_back(mixer.CreateMusic(files.module.data(), files.module.size()));
    for (AudioHandle channel : channels)
    {
        mixer.SetChannelVolume(channel, 50);
        mixer.SetChannelLoop(channel, true);
        if (mixer.Play(channel, true) != AudioError::None)
        {
            std::fprintf(stderr, "bench: a channel did not start: %s\n",
                         DescribeAudioError(GetLastAudioError()));
            std::exit(1);
        }
    }

    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &MixOurs;
    wanted.userdata = &run;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device)
    {
        std::fprintf(stderr, "bench: cannot open the disk output: %s\n", SDL_GetError());
        std::exit(1);
    }
    run.measurement.armed = true;
    SDL_PauseAudioDevice(device, 0);
    run.measurement.Wait();
    SDL_CloseAudioDevice(device);
    return run.measurement.cost;
}

void SDLCALL AfterSdlMix(void* user, Uint8*, int length)
{
    static_cast<Measurement*>(user)->OnBuffer(static_cast<std::size_t>(length) / 4);
}

// CPU time per second of audio played that our decoder takes for the Ogg
// files alone, decoded on this thread the way a playing stream decodes them.
double OurOggDecodeCost(const Files& files)
{
    std::vector<float> buffer(2048 * 2);
    double start = ThreadSeconds();
    for (const auto& ogg : files.oggs)
    {
        auto decoder = OpenSoundDecoder(ogg.data(), ogg.size());
        std::size_t frames = 0;
        while (frames < static_cast<std::size_t>(kAudioSeconds * 44100))
            frames += decoder->Read(buffer.data(), 2048);
    }
    return (ThreadSeconds() - start) / kAudioSeconds;
}

// Returns the mixing cost; oggDecodeCost is the CPU time of decoding the Ogg
// files at load per second of audio played from them.
double RunSdlMixer(const Files& files, double& oggDecodeCost)
{
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        std::fprintf(stderr, "bench: SDL_mixer cannot open: %s\n", Mix_GetError());
        std::exit(1);
    }
    Mix_AllocateChannels(kChannels - 1);
    std::vector<Mix_Chunk*> chunks;
    double loadStart = ThreadSeconds();
    for (const auto& ogg : files.oggs)
        chunks.push_back(Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1));
    oggDecodeCost = (ThreadSeconds() - loadStart) / kOggSeconds;
    for (const auto& wav : files.wavs)
        chunks.push_back(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    Mix_Music* music =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(files.module.data(), static_cast<int>(files.module.size())), 1);
    if (!music || std::count(chunks.begin(), chunks.end(), nullptr) != 0)
    {
        std::fprintf(stderr, "bench: SDL_mixer cannot load the files: %s\n", Mix_GetError());
        std::exit(1);
    }

    Measurement measurement;
    Mix_SetPostMix(&AfterSdlMix, &measurement);
    for (int i = 0; i < static_cast<int>(chunks.size()); ++i)
    {
        Mix_Volume(i, MIX_MAX_VOLUME / 2);
        Mix_PlayChannel(i, chunks[static_cast<std::size_t>(i)], -1);
    }
    Mix_VolumeMusic(MIX_MAX_VOLUME / 2);
    Mix_PlayMusic(music, -1);
    measurement.armed = true;
    measurement.Wait();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    for (Mix_Chunk* chunk : chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    return measurement.cost;
}
} // namespace

int main()
{
    // The disk driver into /dev/null without waiting: each mixer runs flat out.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    // The disk driver announces itself on every open.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    if (SDL_Init(SDL_INIT_AUDIO) != 0)
    {
        std::fprintf(stderr, "bench: SDL audio does not start: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MOD);

    // The mix, then the same channels with WAV samples in place of the streams.
    for (int oggStreams : {4, 0})
    {
        Files files = MakeFiles(oggStreams);
        double ours = 1e9, ourDecoding = 1e9, theirs = 1e9, theirDecoding = 1e9;
        for (int round = 0; round < kRounds; ++round)
        {
            ours = std::min(ours, RunOurs(files));
            ourDecoding = std::min(ourDecoding, OurOggDecodeCost(files));
            double decoding = 0.0;
            theirs = std::min(theirs, RunSdlMixer(files, decoding));
            theirDecoding = std::min(theirDecoding, decoding);
        }
        double sameWork = theirs + theirDecoding;
        std::printf("Audio mixing, %d channels (%d Ogg streams, %d WAV samples, 1 tracker module), %.0f s of "
                    "44,100 Hz stereo, best of %d rounds\n",
                    kChannels, oggStreams, kChannels - 1 - oggStreams, kAudioSeconds, kRounds);
        std::printf("  ours:      %.2f ms per s of audio (%.4f of real time)\n", ours * 1000.0, ours);
        std::printf("  SDL_mixer: %.2f ms per s mixing + %.2f ms per s decoding the same Ogg audio at load = "
                    "%.2f ms per s (%.4f of real time)\n",
                    theirs * 1000.0, theirDecoding * 1000.0, sameWork * 1000.0, sameWork);
        std::printf("  ratio ours / SDL_mixer: %.3f (goal: at most 0.5)\n", ours / sameWork);
        if (oggStreams > 0)
            std::printf(
                "  without Ogg decoding (ours less %.2f ms per s that our decoder alone takes for the "
                "streams): %.2f ms per s against %.2f, ratio %.3f\n",
                ourDecoding * 1000.0, (ours - ourDecoding) * 1000.0, theirs * 1000.0,
                (ours - ourDecoding) / theirs);
    }
    Mix_Quit();
    SDL_Quit();
    return 0;
}
