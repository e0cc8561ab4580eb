// Reads any input as a movie file, plays its timeline for a while and draws
// a few of its frames on a small canvas. Only the reader's SwfError may leave
// the reader and the timeline.
#include "Foundation/SwfError.h"
#include "Foundation/SwfMovie.h"
#include "Foundation/SwfRenderer.h"
#include "Foundation/SwfTextPainter.h"
#include "Foundation/SwfTimeline.h"

#include "Platform/CairoVectorCanvas.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using namespace Quillbeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<SwfMovie> movie;
    try
    {
        movie = SwfMovie::Load(data, size, "fuzz.swf");
    }
    catch (const SwfError&)
    {
        return 0;
    }
    SwfTimeline::Context context;
    int sounds = 0;
    context.startSound = [&sounds](const SwfMovie::Control&) { ++sounds; };
    SwfTimeline main(*movie, movie->GetTimeline(), true, context);
    Brantle::Platform::CairoVectorCanvas canvas(80, 60);
    SwfTextPainter painter;
    const std::wstring root = L"Level 1";
    SwfRenderer renderer(*movie, canvas, painter, root);
    try
    {
        main.Start();
        for (int tick = 0; tick < 64 && main.IsPlaying(); ++tick)
        {
            if (tick % 16 == 0)
                renderer.Render(main);
            main.Advance();
        }
        renderer.Render(main);
    }
    catch (const SwfError&)
    {
    }
    return 0;
}
