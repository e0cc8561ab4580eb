// The game's frame cost in play, and its start-up time.
//
// Frames: the level bot plays a busy career level (the last one by default:
// two full belts, every station served, the storage and the goodie boxes;
// streams of flying dollars at each ring-up, and both goals' confetti) from
// its first frame to its end through the play harness on a real SDL
// renderer, once on the accelerated screen canvas and once on the 2D screen
// canvas. Each frame's update and draw are timed apart and set against the
// 20 ms a frame has at 50 updates a second.
//
// The reference is plain SDL in the same run, drawing per frame as many
// sprites as the accelerated canvas sent (counted at SDL_RenderGeometry, which
// the link wraps), of the same mean area, with as many texture changes:
// SDL_RenderCopy on a renderer of the kind the accelerated canvas got, and
// SDL_BlitSurface into an 800 x 600 frame uploaded through a streaming texture
// on the renderer the 2D canvas got (the 2D canvas's own way).
//
// Start-up: the program runs itself again with exec; the copy starts the game
// on the real renderer as a returning player, skips the splash cards and the
// intro movie with a key as a player may, and steps the loading screen at the
// game's 50 frames a second until the main menu has been drawn. It reports the
// times of each stage since the exec.
//
//   bench_frame [--seconds S] [--level DEPARTMENT LEVEL] [--seed N]
#include "BenchPlay.h"

#include "Floor/Conveyer.h"
#include "Floor/CustomerStation.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Screens/LoadingMode.h"
#include "Screens/SplashMode.h"

#include "Framework/TextSpriteObject.h"
#include "Platform/VirtualKeys.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr double BudgetMs = 20.0;
constexpr int StartupRuns = 3;
constexpr int ReferenceFrames = 300;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What the accelerated canvas hands SDL, counted by the wrapped calls.
struct GeometryCount
{
    long long calls = 0;
    long long triangles = 0;
    long long textureChanges = 0;
    double area = 0.0;
    const SDL_Texture* lastTexture = nullptr;
};
GeometryCount g_geometry;
std::string g_rendererName;
} // namespace

extern "C"
{
    int __real_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int vertexCount, const int* indices, int indexCount);
    SDL_Renderer* __real_SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags);

    int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int vertexCount, const int* indices, int indexCount)
    {
        GeometryCount& count = g_geometry;
        ++count.calls;
        if (texture != count.lastTexture)
            ++count.textureChanges;
        count.lastTexture = texture;
        const int corners = indices ? indexCount : vertexCount;
        for (int i = 0; i + 2 < corners; i += 3)
        {
            const SDL_FPoint& a = vertices[indices ? indices[i] : i].position;
            const SDL_FPoint& b = vertices[indices ? indices[i + 1] : i + 1].position;
            const SDL_FPoint& c = vertices[indices ? indices[i + 2] : i + 2].position;
            count.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
            ++count.triangles;
        }
        return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
    }

    // Which renderer the display got.
    SDL_Renderer* __wrap_SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags)
    {
        SDL_Renderer* renderer = __real_SDL_CreateRenderer(window, index, flags);
        SDL_RendererInfo info;
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
            g_rendererName = info.name;
        return renderer;
    }
}

namespace
{
struct Summary
{
    double mean = 0.0;
    double p50 = 0.0;
    double p95 = 0.0;
    double p99 = 0.0;
    double max = 0.0;
    double overBudget = 0.0; // share of frames over 20 ms
};

Summary Summarise(std::vector<double> ms)
{
    Summary s;
    if (ms.empty())
        return s;
    std::sort(ms.begin(), ms.end());
    double sum = 0.0;
    for (double v : ms)
        sum += v;
    s.mean = sum / ms.size();
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    s.p50 = at(0.50);
    s.p95 = at(0.95);
    s.p99 = at(0.99);
    s.max = ms.back();
    s.overBudget =
        static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > BudgetMs; })) /
        ms.size();
    return s;
}

void PrintSummary(const char* what, const Summary& s)
{
    std::printf(
        "  %-14s mean %6.2f  p50 %6.2f  p95 %6.2f  p99 %6.2f  max %7.2f ms  (%5.1f %% of the budget at p95, "
        "%.1f %% of frames over it)\n",
        what, s.mean, s.p50, s.p95, s.p99, s.max, 100.0 * s.p95 / BudgetMs, 100.0 * s.overBudget);
}

struct Options
{
    // Long enough for the bot to finish the default level.
    double seconds = 180.0;
    int department = 4;
    int level = 9;
    std::uint32_t seed = 1;
};

struct CanvasRun
{
    std::string canvas;
    std::string renderer;
    std::string level;
    int frames = 0;
    bool ended = false;
    Summary update;
    Summary draw;
    Summary frame;
    // Per frame, for the reference.
    double quads = 0.0;
    double quadArea = 0.0;
    double textureChanges = 0.0;
    // The busiest moments seen.
    int maxBeltGoods = 0;
    int maxOccupiedStations = 0;
    int stations = 0;
    int maxFlyingDollars = 0;
    int maxConfetti = 0;
    int framesWithConfetti = 0;
    int framesWithDollars = 0;
    int dollars = 0;
    int goal = 0;
    Summary busyDraw;
};

CanvasRun PlayCanvas(const Options& options, bool twoD)
{
    CanvasRun run;
    Bench::LevelPlay play(twoD, options.seed);
    run.canvas = play.CanvasType();
    run.renderer = g_rendererName;
    if (!play.Start(options.department, options.level, false))
        return run;
    GameTest::PlayHarness& harness = play.harness;
    using namespace Quillbeck;
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    std::vector<CustomerStation*> stations;
    for (Brantle::Object* object : harness.FindType("CustomerStation"))
        if (auto* station = dynamic_cast<CustomerStation*>(object))
            stations.push_back(station);
    run.stations = static_cast<int>(stations.size());

    std::vector<double> update, draw, frame, busyDraw;
    GeometryCount before = g_geometry;
    const int limit = static_cast<int>(options.seconds * 50.0);
    while (run.frames < limit)
    {
        if (!harness.TopAs<GameMode>())
        {
            run.ended = true;
            break;
        }
        play.bot.Step();
        ++run.frames;
        const double u = harness.GetLastUpdateSeconds() * 1e3;
        const double d = harness.GetLastDrawSeconds() * 1e3;
        update.push_back(u);
        draw.push_back(d);
        frame.push_back(u + d);
        run.quads += (g_geometry.triangles - before.triangles) / 2.0;
        run.quadArea += g_geometry.area - before.area;
        run.textureChanges += static_cast<double>(g_geometry.textureChanges - before.textureChanges);
        before = g_geometry;

        // The floor's load, read outside the timed parts.
        int beltGoods = 0;
        for (Brantle::Object* object : harness.FindType("Conveyer"))
            if (auto* belt = dynamic_cast<Conveyer*>(object))
                beltGoods += static_cast<int>(belt->GetPiecesInOrder().size());
        int occupied = 0;
        for (CustomerStation* station : stations)
            occupied += station->GetCustomer() ? 1 : 0;
        const int dollars = static_cast<int>(harness.FindType("FlyingDollar").size());
        const int confetti = static_cast<int>(harness.FindType("ConfettiBall").size());
        run.maxBeltGoods = std::max(run.maxBeltGoods, beltGoods);
        run.maxOccupiedStations = std::max(run.maxOccupiedStations, occupied);
        run.maxFlyingDollars = std::max(run.maxFlyingDollars, dollars);
        run.maxConfetti = std::max(run.maxConfetti, confetti);
        run.framesWithConfetti += confetti > 0;
        run.framesWithDollars += dollars > 0;
        if (confetti > 0)
            busyDraw.push_back(d);
        if (level)
            run.dollars = level->GetDollars();
    }
    if (level)
        run.goal = level->GetLevelSettings().dollarGoal;
    run.level = LevelManager::Instance()->GetCurrentLevelName();
    run.update = Summarise(update);
    run.draw = Summarise(draw);
    run.frame = Summarise(frame);
    run.busyDraw = Summarise(busyDraw);
    if (run.frames > 0)
    {
        run.quads /= run.frames;
        run.quadArea /= run.frames;
        run.textureChanges /= run.frames;
    }
    return run;
}

// A sprite with a soft alpha edge, one colour per texture.
SDL_Surface* MakeSprite(int side, int index)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::uint32_t colours[] = {0x3A7BD5, 0xE0413A, 0x3DB04B, 0xF2C12E, 0x8E5CC7, 0xFFF6E5};
    const std::uint32_t rgb = colours[index % 6];
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            const int a = d >= 1.0f ? 0 : d > 0.8f ? static_cast<int>((1.0f - d) * 5.0f * 255.0f) : 255;
            pixels[y * surface->pitch / 4 + x] = static_cast<std::uint32_t>(a) << 24 | rgb;
        }
    return surface;
}

struct ReferencePlan
{
    int sprites = 0;
    int side = 1;
    int runs = 1; // texture changes per frame
};

ReferencePlan PlanFrom(const CanvasRun& run)
{
    ReferencePlan plan;
    plan.sprites = std::max(1, static_cast<int>(std::lround(run.quads)));
    plan.side = std::max(1, static_cast<int>(std::lround(std::sqrt(run.quadArea / plan.sprites))));
    plan.runs = std::clamp(static_cast<int>(std::lround(run.textureChanges)), 1, plan.sprites);
    return plan;
}

// Plain SDL: the plan's sprites per frame; blit true draws them into a
// software frame that goes up through a streaming texture.
Summary TimeReference(const ReferencePlan& plan, const std::string& rendererName, bool blit,
                      std::string& usedRenderer)
{
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench_frame reference", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 800, 600, SDL_WINDOW_HIDDEN);
    int driver = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i)
    {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && rendererName == info.name)
            driver = i;
    }
    SDL_Renderer* renderer = __real_SDL_CreateRenderer(window, driver, 0);
    Summary result;
    if (!renderer)
    {
        std::fprintf(stderr, "bench_frame: no reference renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return result;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    usedRenderer = info.name;
    SDL_RenderSetLogicalSize(renderer, 800, 600);

    const int textureCount = std::min(plan.runs, 32);
    std::vector<SDL_Surface*> sprites;
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < textureCount; ++i)
    {
        sprites.push_back(MakeSprite(plan.side, i));
        SDL_SetSurfaceBlendMode(sprites.back(), SDL_BLENDMODE_BLEND);
        textures.push_back(SDL_CreateTextureFromSurface(renderer, sprites.back()));
        SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* screen =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 800, 600);

    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, std::max(0, 800 - plan.side));
    std::uniform_int_distribution<int> y(0, std::max(0, 600 - plan.side));
    std::vector<double> ms;
    for (int f = 0; f < ReferenceFrames; ++f)
    {
        const double start = Now();
        if (blit)
            SDL_FillRect(frame, nullptr, 0xFF000000u);
        else
        {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        for (int i = 0; i < plan.sprites; ++i)
        {
            const int texture =
                static_cast<int>(static_cast<long long>(i) * plan.runs / plan.sprites) % textureCount;
            SDL_Rect dest{x(random), y(random), plan.side, plan.side};
            if (blit)
                SDL_BlitSurface(sprites[texture], nullptr, frame, &dest);
            else
                SDL_RenderCopy(renderer, textures[texture], nullptr, &dest);
        }
        if (blit)
        {
            SDL_UpdateTexture(screen, nullptr, frame->pixels, frame->pitch);
            SDL_RenderCopy(renderer, screen, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer);
        ms.push_back((Now() - start) * 1e3);
    }
    result = Summarise(ms);

    SDL_DestroyTexture(screen);
    SDL_FreeSurface(frame);
    for (SDL_Texture* texture : textures)
        SDL_DestroyTexture(texture);
    for (SDL_Surface* sprite : sprites)
        SDL_FreeSurface(sprite);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
}

// The copy started with exec: prints "startup" and the times in ms since t0.
int StartupChild(double t0)
{
    const double atMain = Now();
    GameTest::PlayHarnessOptions options;
    options.realDisplay = true;
    options.loadStartupGroups = false;
    GameTest::PlayHarness harness(options);
    const double initialised = Now();

    harness.Push(new Quillbeck::SplashMode, Brantle::ModeChangeReplace);
    double loadingEntered = 0.0;
    double workerDone = 0.0;
    const double deadline = Now() + 60.0;
    while (Now() < deadline)
    {
        const std::string top = harness.Stack().empty() ? "" : harness.Stack().back();
        if (top == "MainMenuMode")
            break;
        if (top == "SplashMode" || top == "IntroMovieMode")
        {
            harness.Key(Brantle::VK_SPACE);
            harness.Step();
            continue;
        }
        const double stepStart = Now();
        if (top == "LoadingMode")
        {
            if (loadingEntered == 0.0)
                loadingEntered = stepStart;
            auto* text = harness.FindAs<Brantle::TextSpriteObject>("LoadingText");
            auto* done = harness.FindAs<Brantle::TextSpriteObject>("LoadingTextFinished");
            if (workerDone == 0.0 && text && done && !text->GetText().empty() &&
                done->GetText().size() == text->GetText().size())
                workerDone = stepStart;
        }
        harness.Step();
        // The game's loop: 50 frames a second.
        const double left = 0.02 - (Now() - stepStart);
        if (left > 0.0)
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    const double menu = Now();
    if (harness.Stack().empty() || harness.Stack().back() != "MainMenuMode")
    {
        std::fprintf(stderr, "bench_frame: no main menu after a minute\n");
        return 1;
    }
    auto ms = [&](double t) { return t > 0.0 ? (t - t0) * 1e3 : -1.0; };
    std::printf("startup %.1f %.1f %.1f %.1f %.1f\n", ms(atMain), ms(initialised), ms(loadingEntered),
                ms(workerDone), ms(menu));
    std::fflush(stdout);
    return 0;
}

// Runs this program again with --startup; false when it failed.
bool RunStartup(double (&times)[5])
{
    char t0[64];
    std::snprintf(t0, sizeof t0, "%.9f", Now());
    const std::string line = Bench::RunSelf({"--startup", t0}, "startup ");
    return std::sscanf(line.c_str(), "startup %lf %lf %lf %lf %lf", &times[0], &times[1], &times[2],
                       &times[3], &times[4]) == 5;
}

void PrintRun(const CanvasRun& run)
{
    std::printf("%s canvas (%s) on SDL's %s renderer: %s, %d frames%s\n",
                run.canvas == "ScreenCanvas2d" ? "2D" : "Accelerated", run.canvas.c_str(),
                run.renderer.c_str(), run.level.c_str(), run.frames, run.ended ? " to the level's end" : "");
    PrintSummary("update", run.update);
    PrintSummary("draw", run.draw);
    PrintSummary("update+draw", run.frame);
    PrintSummary("draw, confetti", run.busyDraw);
    std::printf(
        "  load: up to %d goods on the belts, %d of %d stations served, %d dollars flying, %d confetti "
        "bursts at once (dollars fly in %d frames, confetti in %d); $%d made, goal $%d\n",
        run.maxBeltGoods, run.maxOccupiedStations, run.stations, run.maxFlyingDollars, run.maxConfetti,
        run.framesWithDollars, run.framesWithConfetti, run.dollars, run.goal);
}
} // namespace

int main(int argc, char** argv)
{
    Bench::RunUnderXvfbWithoutDesktop(argc, argv);

    if (argc == 3 && std::strcmp(argv[1], "--startup") == 0)
        return StartupChild(std::atof(argv[2]));

    Options options;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            options.seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--level") == 0 && i + 2 < argc)
        {
            options.department = std::atoi(argv[++i]);
            options.level = std::atoi(argv[++i]);
        }
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            options.seed = static_cast<std::uint32_t>(std::atoi(argv[++i]));
        else
        {
            std::fprintf(stderr, "usage: %s [--seconds S] [--level DEPARTMENT LEVEL] [--seed N]\n", argv[0]);
            return 2;
        }
    }

    std::printf(
        "Frame budget %.0f ms (50 updates a second); SDL video driver %s. Times are wall-clock and rough on "
        "a shared machine.\n",
        BudgetMs, std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "(default)");
    // SDL's video stays up for the whole run, under the harnesses' windows and
    // the references'; opened by the first harness alone, the display was seen
    // to list no display modes now and then under Xvfb.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const CanvasRun accelerated = PlayCanvas(options, false);
    PrintRun(accelerated);
    const CanvasRun software = PlayCanvas(options, true);
    PrintRun(software);

    const ReferencePlan plan = PlanFrom(accelerated);
    std::printf(
        "Reference, plain SDL: %d sprites of %d x %d a frame in %d texture runs (the accelerated canvas sent "
        "%.0f quads of %.0f px mean area a frame)\n",
        plan.sprites, plan.side, plan.side, plan.runs, accelerated.quads,
        accelerated.quads > 0 ? accelerated.quadArea / accelerated.quads : 0.0);
    std::string used;
    const Summary copy = TimeReference(plan, accelerated.renderer, false, used);
    PrintSummary(("RenderCopy " + used).c_str(), copy);
    std::printf("  accelerated canvas draw / reference: mean %.2f, p95 %.2f\n",
                copy.mean > 0 ? accelerated.draw.mean / copy.mean : 0.0,
                copy.p95 > 0 ? accelerated.draw.p95 / copy.p95 : 0.0);
    const Summary blit = TimeReference(plan, software.renderer, true, used);
    PrintSummary(("BlitSurface " + used).c_str(), blit);
    std::printf("  2D canvas draw / reference: mean %.2f, p95 %.2f\n",
                blit.mean > 0 ? software.draw.mean / blit.mean : 0.0,
                blit.p95 > 0 ? software.draw.p95 / blit.p95 : 0.0);

    std::vector<double> runs[5];
    for (int i = 0; i < StartupRuns; ++i)
    {
        double times[5];
        if (!RunStartup(times))
        {
            std::printf("Start-up: run %d failed\n", i + 1);
            continue;
        }
        for (int k = 0; k < 5; ++k)
            runs[k].push_back(times[k]);
    }
    if (!runs[4].empty())
    {
        auto median = [](std::vector<double> v)
        {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        std::printf(
            "Start-up, median of %zu runs, ms since exec (splash and intro skipped by a key):\n"
            "  main() %.0f, game initialised (window, display, profile, texts) %.0f, loading screen %.0f, "
            "its worker done %.0f, main menu drawn %.0f (the loading screen stays at least %.0f s)\n",
            runs[4].size(), median(runs[0]), median(runs[1]), median(runs[2]), median(runs[3]),
            median(runs[4]), static_cast<double>(Quillbeck::LoadingMode::MinimumSeconds));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return accelerated.frames > 0 && software.frames > 0 && !runs[4].empty() ? 0 : 1;
}
