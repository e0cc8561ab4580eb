// Where the game's memory goes in play: the level bot plays the busiest career
// level and an endless shift of the same department through the play harness
// on a real SDL renderer, on each screen canvas, each play in a process of its
// own (the peak resident size only grows). Each reports the peak and final
// resident size, the heap in use against what the allocator holds, and the
// bytes the game holds per kind of resource (decoded pictures, textures,
// decoded sounds), next to the data set's pictures decoded whole.
//
//   bench_memory [--seconds S] [--level DEPARTMENT LEVEL] [--keep-pixels]
//
// --keep-pixels: no picture drops its decoded pixels once its texture holds
// them (small pictures still wait undecoded until first used).
#include "BenchPlay.h"

#include "Level/EndlessGame.h"
#include "Level/GameMode.h"

#include "Base/MemoryTally.h"
#include "Graphics/Image.h"

#include <SDL.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
struct Options
{
    double seconds = 180.0;
    int department = 4;
    int level = 9;
    bool keepPixels = false;
};

// VmHWM and VmRSS in kB.
void ReadStatus(long& peak, long& resident)
{
    peak = resident = 0;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmHWM:", 0) == 0)
            peak = std::atol(line.c_str() + 6);
        else if (line.rfind("VmRSS:", 0) == 0)
            resident = std::atol(line.c_str() + 6);
    }
}

// Width x height x 4 of every PNG under data/, read from the header.
double DecodedDataSetMegabytes()
{
    double bytes = 0.0;
    const std::filesystem::path data = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".png")
            continue;
        unsigned char header[24] = {};
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file.read(reinterpret_cast<char*>(header), sizeof header))
            continue;
        auto big = [&](int at)
        {
            return static_cast<double>(header[at]) * 16777216.0 + header[at + 1] * 65536.0 +
                   header[at + 2] * 256.0 + header[at + 3];
        };
        bytes += big(16) * big(20) * 4.0;
    }
    return bytes / 1048576.0;
}

// The child: one play, then one line "memory ..." on stdout.
int PlayOnce(const Options& options, bool endless, bool twoD)
{
    Brantle::Graphics::Image::SetDropPixels(!options.keepPixels);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    int frames = 0;
    {
        Bench::LevelPlay play(twoD, 1);
        const std::string canvas = play.CanvasType();
        if (!play.Start(options.department, options.level, endless))
            return 1;
        const int limit = static_cast<int>(options.seconds * 50.0);
        while (frames < limit && play.harness.TopAs<Quillbeck::GameMode>())
        {
            play.bot.Step();
            ++frames;
        }
        long peak = 0;
        long resident = 0;
        ReadStatus(peak, resident);
        const struct mallinfo2 heap = mallinfo2();
        using Brantle::MemoryTally;
        std::printf("memory %s %d %ld %ld %zu %zu %lld %lld %lld %lld %lld %lld\n", canvas.c_str(), frames,
                    peak, resident, (heap.uordblks + heap.hblkhd) / 1024, (heap.arena + heap.hblkhd) / 1024,
                    static_cast<long long>(MemoryTally::Peak(MemoryTally::DecodedImages) / 1024),
                    static_cast<long long>(MemoryTally::Held(MemoryTally::DecodedImages) / 1024),
                    static_cast<long long>(MemoryTally::Peak(MemoryTally::Textures) / 1024),
                    static_cast<long long>(MemoryTally::Held(MemoryTally::Textures) / 1024),
                    static_cast<long long>(MemoryTally::Held(MemoryTally::RotationFrames) / 1024),
                    static_cast<long long>(MemoryTally::Held(MemoryTally::Sounds) / 1024));
        std::fflush(stdout);
        Quillbeck::ResetEndlessGame();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

// Runs this program again for one play; the child's "memory" line, or empty.
std::string RunChild(const Options& options, const char* kind, const char* canvas)
{
    std::vector<std::string> args = {"--play",
                                     kind,
                                     canvas,
                                     "--seconds",
                                     std::to_string(options.seconds),
                                     "--level",
                                     std::to_string(options.department),
                                     std::to_string(options.level)};
    if (options.keepPixels)
        args.push_back("--keep-pixels");
    return Bench::RunSelf(args, "memory ");
}
} // namespace

int main(int argc, char** argv)
{
    // Under Xvfb, as the frame benchmark: the accelerated canvas needs OpenGL.
    Bench::RunUnderXvfbWithoutDesktop(argc, argv);

    Options options;
    const char* playKind = nullptr;
    const char* playCanvas = nullptr;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            options.seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--level") == 0 && i + 2 < argc)
        {
            options.department = std::atoi(argv[++i]);
            options.level = std::atoi(argv[++i]);
        }
        else if (std::strcmp(argv[i], "--keep-pixels") == 0)
            options.keepPixels = true;
        else if (std::strcmp(argv[i], "--play") == 0 && i + 2 < argc)
        {
            playKind = argv[++i];
            playCanvas = argv[++i];
        }
        else
        {
            std::fprintf(stderr, "usage: %s [--seconds S] [--level DEPARTMENT LEVEL] [--keep-pixels]\n",
                         argv[0]);
            return 2;
        }
    }
    if (playKind)
        return PlayOnce(options, std::strcmp(playKind, "endless") == 0, std::strcmp(playCanvas, "2d") == 0);

    std::printf("Memory in play (kB; peak = VmHWM; decoded pixels %s once their texture is made)\n",
                options.keepPixels ? "kept" : "dropped");
    std::printf("The data set's pictures decoded whole: %.1f MB\n", DecodedDataSetMegabytes());
    std::printf("%-9s %-26s %6s %9s %9s %9s %9s %12s %12s %12s %9s %9s\n", "play", "canvas", "frames",
                "peak RSS", "RSS", "heap use", "heap held", "images peak", "images held", "textures pk",
                "textures", "sounds");
    bool ok = true;
    for (const char* kind : {"career", "endless"})
        for (const char* canvas : {"accelerated", "2d"})
        {
            const std::string line = RunChild(options, kind, canvas);
            char type[64] = {};
            int frames = 0;
            long long v[10] = {};
            if (line.empty() ||
                std::sscanf(line.c_str(), "memory %63s %d %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld",
                            type, &frames, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                            &v[9]) != 12)
            {
                std::printf("%-9s %-26s failed\n", kind, canvas);
                ok = false;
                continue;
            }
            std::printf("%-9s %-26s %6d %9lld %9lld %9lld %9lld %12lld %12lld %12lld %9lld %9lld\n", kind,
                        type, frames, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[9]);
        }
    return ok ? 0 : 1;
}
