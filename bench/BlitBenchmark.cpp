// Our software blits of a 256 x 256 sprite with alpha at every level onto an
// 800 x 600 target, next to SDL_BlitSurface (blend mode, plus colour and alpha
// modulation for the tinted case) and pixman's OVER on a premultiplied copy.
// All run on the same inputs in the same process; the table at the end gives
// Mpixel/s and the ratios.
#include "Graphics/BlitRows.h"
#include "Graphics/Blitter.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Brantle;
using namespace Brantle::Graphics;

namespace
{
constexpr int SpriteSize = 256;
constexpr int TargetWidth = 800;
constexpr int TargetHeight = 600;
// (800 − 256) / 2 = 272 and (600 − 256) / 2 = 172 centre the sprite, so no blit is ever clipped.
constexpr int SpriteX = 272;
constexpr int SpriteY = 172;
// 65,536 pixels per iteration, the unit of every rate below.
constexpr double SpritePixels = double(SpriteSize) * SpriteSize;

// The tinted-faded case: image colour (0.5, 0.8, 1.0) at alpha 0.5.
constexpr float TintRed = 0.5f;
constexpr float TintGreen = 0.8f;
constexpr float TintBlue = 1.0f;
constexpr float Fade = 0.5f;

struct Inputs
{
    std::vector<std::uint32_t> sprite;        // straight ARGB, random colour, alpha uniformly 0..255
    std::vector<std::uint32_t> premultiplied; // the same, premultiplied for pixman
    std::vector<std::uint32_t> background;    // opaque random colour

    Inputs()
        : sprite(SpriteSize * SpriteSize), premultiplied(sprite.size()),
          background(TargetWidth * TargetHeight)
    {
        // A fixed seed, so every benchmark and every run blends the same pixels.
        std::mt19937 random(2024);
        for (std::size_t i = 0; i < sprite.size(); ++i)
        {
            const std::uint32_t p = static_cast<std::uint32_t>(random());
            sprite[i] = p;
            const std::uint32_t a = p >> 24;
            std::uint32_t q = a << 24;
            for (int shift = 0; shift < 24; shift += 8)
                q |= (((p >> shift) & 0xFF) * a + 127) / 255 << shift;
            premultiplied[i] = q;
        }
        for (auto& p : background)
            p = 0xFF000000u | static_cast<std::uint32_t>(random());
    }
};

const Inputs& GetInputs()
{
    // Built once on the first call and shared by every benchmark.
    static const Inputs inputs;
    return inputs;
}

std::map<std::string, double>& Rates()
{
    // Benchmark name to Mpixel/s, filled by RateReporter and read by main after all runs.
    static std::map<std::string, double> rates;
    return rates;
}

void Finish(benchmark::State& state)
{
    // kIsRate divides by the elapsed time, so the counter is 65,536 × iterations per second.
    state.counters["pixels/s"] = benchmark::Counter(SpritePixels * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

using BlitRows::InstructionSet;

void OurBlit(benchmark::State& state, const DrawParams& params, InstructionSet set)
{
    // SetInstructionSet returns the set it actually took; any other set means this processor
    // cannot run the one asked for.
    if (BlitRows::SetInstructionSet(set) != set)
    {
        state.SkipWithError("this processor lacks the instruction set");
        return;
    }
    const Inputs& inputs = GetInputs();
    auto pixels = std::make_unique<std::uint32_t[]>(inputs.sprite.size());
    std::copy(inputs.sprite.begin(), inputs.sprite.end(), pixels.get());
    const Image sprite("Sprite", std::move(pixels), SpriteSize, SpriteSize, true, false);
    // Each iteration blends onto the previous result, so the target keeps changing while its size
    // stays the same.
    std::vector<std::uint32_t> target = inputs.background;
    const BlitTarget blitTarget{target.data(), TargetWidth, TargetHeight};
    for (auto _ : state)
    {
        BlitImage(&sprite, SpriteX, SpriteY, blitTarget, params);
        benchmark::DoNotOptimize(target.data());
        // Together with DoNotOptimize, this keeps the compiler from dropping blits whose result is
        // never read.
        benchmark::ClobberMemory();
    }
    // Puts back the engine's own choice so the next benchmark starts from it.
    BlitRows::SetInstructionSet(BlitRows::GetBestInstructionSet());
    Finish(state);
}

void BM_OurAlphaBlit(benchmark::State& state, InstructionSet set)
{
    OurBlit(state, DrawParams(), set);
}

void BM_OurTintedFadedBlit(benchmark::State& state, InstructionSet set)
{
    DrawParams params;
    params.SetImageColor(ColorF(TintRed, TintGreen, TintBlue, Fade));
    OurBlit(state, params, set);
}

void SdlBlit(benchmark::State& state, bool tinted)
{
    const Inputs& inputs = GetInputs();
    // The surfaces below wrap these buffers without copying them, so the vectors must outlive the
    // surfaces.
    std::vector<std::uint32_t> sprite = inputs.sprite;
    std::vector<std::uint32_t> target = inputs.background;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(sprite.data(), SpriteSize, SpriteSize, 32,
                                                             SpriteSize * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* destination = SDL_CreateRGBSurfaceWithFormatFrom(
        target.data(), TargetWidth, TargetHeight, 32, TargetWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!source || !destination)
    {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    if (tinted)
    {
        // The casts truncate: 0.5 × 255 gives 127, 0.8 × 255 gives 204, 1.0 gives 255, and the
        // alpha mod is 127.
        SDL_SetSurfaceColorMod(source, static_cast<Uint8>(TintRed * 255), static_cast<Uint8>(TintGreen * 255),
                               static_cast<Uint8>(TintBlue * 255));
        SDL_SetSurfaceAlphaMod(source, static_cast<Uint8>(Fade * 255));
    }
    for (auto _ : state)
    {
        // The rect is rebuilt each iteration because SDL_BlitSurface writes the clipped rectangle
        // back into it.
        SDL_Rect place{SpriteX, SpriteY, SpriteSize, SpriteSize};
        SDL_BlitSurface(source, nullptr, destination, &place);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(destination);
    Finish(state);
}

void BM_SdlAlphaBlit(benchmark::State& state)
{
    SdlBlit(state, false);
}

void BM_SdlTintedFadedBlit(benchmark::State& state)
{
    SdlBlit(state, true);
}

void PixmanOver(benchmark::State& state, bool masked)
{
    const Inputs& inputs = GetInputs();
    // pixman's OVER expects premultiplied pixels, hence the premultiplied copy.
    std::vector<std::uint32_t> sprite = inputs.premultiplied;
    std::vector<std::uint32_t> target = inputs.background;
    pixman_image_t* source =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, SpriteSize, SpriteSize, sprite.data(), SpriteSize * 4);
    pixman_image_t* destination =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, TargetWidth, TargetHeight, target.data(), TargetWidth * 4);
    // The tinted-faded twin: a solid component-alpha mask of tint x fade.
    pixman_image_t* mask = nullptr;
    if (masked)
    {
        // Each channel carries tint × fade on a 16-bit scale, for example red 0.5 × 0.5 × 65535
        // gives 16383 and alpha gives 32767; with component alpha, each source channel is scaled
        // by its own mask channel.
        const pixman_color_t colour{static_cast<std::uint16_t>(TintRed * Fade * 65535),
                                    static_cast<std::uint16_t>(TintGreen * Fade * 65535),
                                    static_cast<std::uint16_t>(TintBlue * Fade * 65535),
                                    static_cast<std::uint16_t>(Fade * 65535)};
        mask = pixman_image_create_solid_fill(&colour);
        pixman_image_set_component_alpha(mask, 1);
    }
    for (auto _ : state)
    {
        // The source and mask are read from their origin and the result is written at the same
        // centred spot as the other blits.
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, destination, 0, 0, 0, 0, SpriteX, SpriteY,
                                 SpriteSize, SpriteSize);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    if (mask)
        pixman_image_unref(mask);
    pixman_image_unref(source);
    pixman_image_unref(destination);
    Finish(state);
}

void BM_PixmanOver(benchmark::State& state)
{
    PixmanOver(state, false);
}

void BM_PixmanOverTintedFadedMask(benchmark::State& state)
{
    PixmanOver(state, true);
}

// "best" is what the engine runs on this processor; the others show the
// narrower loops of the same arithmetic.
BENCHMARK_CAPTURE(BM_OurAlphaBlit, best, BlitRows::GetBestInstructionSet());
// The capture name is appended after a slash, giving keys such as "BM_OurAlphaBlit/sse2" that
// PrintRatio looks up.
BENCHMARK_CAPTURE(BM_OurAlphaBlit, sse2, InstructionSet::Sse2);
BENCHMARK_CAPTURE(BM_OurAlphaBlit, plain, InstructionSet::Plain);
BENCHMARK(BM_SdlAlphaBlit);
BENCHMARK(BM_PixmanOver);
BENCHMARK_CAPTURE(BM_OurTintedFadedBlit, best, BlitRows::GetBestInstructionSet());
BENCHMARK_CAPTURE(BM_OurTintedFadedBlit, sse2, InstructionSet::Sse2);
BENCHMARK_CAPTURE(BM_OurTintedFadedBlit, plain, InstructionSet::Plain);
BENCHMARK(BM_SdlTintedFadedBlit);
BENCHMARK(BM_PixmanOverTintedFadedMask);

// Keeps each benchmark's rate for the ratio table.
class RateReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            const auto counter = run.counters.find("pixels/s");
            // Only plain iteration runs are kept, never aggregates; the value is divided by 1e6 to
            // get Mpixel/s.
            if (counter != run.counters.end() && run.run_type == Run::RT_Iteration)
                Rates()[run.benchmark_name()] = counter->second.value / 1e6;
        }
        // The runs still go to the console as usual.
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatio(const char* label, const std::string& ours, const std::string& theirs, double goal)
{
    const auto& rates = Rates();
    const auto a = rates.find(ours);
    const auto b = rates.find(theirs);
    // A skipped benchmark leaves no rate, and a zero rate cannot divide, so either case drops the
    // line.
    if (a == rates.end() || b == rates.end() || b->second <= 0.0)
        return;
    const double ratio = a->second / b->second;
    // Both sides are rates, so a value above 1 means ours is faster: 900 against 600 gives 1.50,
    // met for a goal of 1.0.
    std::printf("  %-44s %6.2f  (goal >= %.2f: %s)\n", label, ratio, goal, ratio >= goal ? "met" : "NOT met");
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Returns 1 when arguments remain that the library did not recognise.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nBlits of a %dx%d sprite with random alpha onto %dx%d (Mpixel/s):\n", SpriteSize,
                SpriteSize, TargetWidth, TargetHeight);
    // std::map lists the rates in name order.
    for (const auto& [name, rate] : Rates())
        std::printf("  %-44s %8.1f\n", name.c_str(), rate);
    std::printf("Ratios:\n");
    PrintRatio("alpha blit / SDL blend", "BM_OurAlphaBlit/best", "BM_SdlAlphaBlit", 1.0);
    PrintRatio("alpha blit / pixman OVER", "BM_OurAlphaBlit/best", "BM_PixmanOver", 0.5);
    PrintRatio("tinted-faded blit / SDL blend+mod", "BM_OurTintedFadedBlit/best", "BM_SdlTintedFadedBlit",
               1.0);
    // Our tinted blit against pixman's untinted OVER, next to the masked comparison below.
    PrintRatio("tinted-faded blit / pixman OVER", "BM_OurTintedFadedBlit/best", "BM_PixmanOver", 0.5);
    PrintRatio("tinted-faded blit / pixman OVER with mask", "BM_OurTintedFadedBlit/best",
               "BM_PixmanOverTintedFadedMask", 0.5);
    std::printf("(SSE2-only loops, for machines without AVX2:)\n");
    PrintRatio("alpha blit [sse2] / pixman OVER", "BM_OurAlphaBlit/sse2", "BM_PixmanOver", 0.5);
    PrintRatio("tinted-faded blit [sse2] / pixman OVER", "BM_OurTintedFadedBlit/sse2", "BM_PixmanOver", 0.5);
    return 0;
}
