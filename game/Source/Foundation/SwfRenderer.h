// Draws the display list of a playing movie on a vector canvas: the
// background, then every object by depth, sprites with their own lists, each
// under the matrices and colour transforms of the objects that hold it. The
// movie's frame is scaled to fit the canvas, centred.
//
// Colour transforms apply fully to colours and gradients; a bitmap fill
// takes only the alpha part (the fades movies use). One frame draws at most
// MaxSegmentsPerFrame edges; what lies beyond is left out of that frame.
#pragma once

#include "Foundation/SwfTypes.h"

#include <string>
#include <vector>

namespace Brantle::Graphics
{
class IVectorCanvas;
}

namespace Quillbeck
{
class SwfMovie;
class SwfShape;
class SwfTextPainter;
class SwfTimeline;

class SwfRenderer
{
public:
    // rootText is what the "_root" variable holds (shown by edit texts
    // bound to it); the painter draws their text. All must outlive the renderer.
    SwfRenderer(const SwfMovie& movie, Brantle::Graphics::IVectorCanvas& canvas, SwfTextPainter& painter,
                const std::wstring& rootText);

    static constexpr std::size_t MaxSegmentsPerFrame = 1000000;

    void Render(const SwfTimeline& main);

    // Whether an edit text bound to this variable shows the "_root" text.
    static bool IsRootVariable(const std::string& variable);

private:
    void DrawList(const SwfTimeline& timeline, const SwfMatrix& matrix, const SwfColorTransform& color);
    void DrawShape(const SwfShape& shape, const SwfMatrix& matrix, const SwfColorTransform& color);
    void DrawEditText(std::size_t index, const SwfMatrix& matrix, const SwfColorTransform& color);
    int Picture(std::size_t bitmapId);

    const SwfMovie& m_movie;
    Brantle::Graphics::IVectorCanvas& m_canvas;
    SwfTextPainter& m_painter;
    const std::wstring& m_rootText;
    SwfMatrix m_stage;           // twips to canvas pixels
    std::vector<int> m_pictures; // canvas picture per bitmap; -2 not made yet
    std::size_t m_segments = 0;  // drawn in this frame
};
} // namespace Quillbeck
