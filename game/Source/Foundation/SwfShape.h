// A shape of a movie (DefineShape 1 to 4): fill and line styles and the
// outlines that use them, read from the shape records and turned into closed
// contours per fill style and open strokes per line style, ready to draw.
//
// The format gives every edge a fill style for each of its sides (fill 0 on
// the left, fill 1 on the right as the edge runs); here the edges of one fill
// style are gathered with fill 1 edges as they run and fill 0 edges reversed,
// then chained end to start into contours. Style changes (new style arrays
// in DefineShape 2 and later) start a new group, drawn over the earlier ones:
// each group's fills first, then its lines.
#pragma once

#include "Foundation/SwfTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Quillbeck
{
class SwfReader;

class SwfShape
{
public:
    // The most edges and style changes one shape may hold.
    static constexpr std::size_t MaxRecords = 65536;
    // The most style entries one array may hold.
    static constexpr std::size_t MaxStyles = 4096;

    enum class FillType
    {
        Solid,
        LinearGradient,
        RadialGradient,
        Bitmap,
    };
    struct GradientStop
    {
        double ratio = 0.0; // 0..1
        std::uint32_t color = 0;
    };
    struct FillStyle
    {
        FillType type = FillType::Solid;
        std::uint32_t color = 0xFF000000;
        // Gradient space (-16384..16384 twips) or bitmap pixels to shape twips.
        SwfMatrix matrix;
        std::vector<GradientStop> stops;
        double focal = 0.0; // -1..1 along the radius
        int spread = 0;     // 0 pad, 1 reflect, 2 repeat
        std::uint16_t bitmapId = 0;
        bool repeat = false;
        bool smooth = true;
    };
    struct LineStyle
    {
        double width = 20.0; // twips
        std::uint32_t color = 0xFF000000;
    };
    struct Segment
    {
        bool curved = false;
        double cx = 0.0, cy = 0.0; // control point of a curve
        double x = 0.0, y = 0.0;   // end point
    };
    struct Contour
    {
        double x = 0.0, y = 0.0; // start
        std::vector<Segment> segments;
    };
    // One thing to draw: a fill of the contours or a stroke of the lines.
    struct Layer
    {
        bool isLine = false;
        std::size_t style = 0; // index into fills or lines
        std::vector<Contour> contours;
    };

    // Reads a shape tag's body after the shape id. version is 1 to 4;
    // isBitmap says whether a character id names a bitmap defined so far
    // (0xFFFF, the "no bitmap" id, is accepted as a fill without picture).
    // recordBudget counts down the records every shape of the movie may still
    // use. Throws SwfError for anything out of bounds or over a limit.
    void Read(SwfReader& reader, int version, const std::function<bool(std::uint16_t)>& isBitmap,
              std::size_t& recordBudget);

    // In twips.
    double GetXMin() const { return m_xMin; }
    double GetXMax() const { return m_xMax; }
    double GetYMin() const { return m_yMin; }
    double GetYMax() const { return m_yMax; }
    const std::vector<FillStyle>& GetFills() const { return m_fills; }
    const std::vector<LineStyle>& GetLines() const { return m_lines; }
    const std::vector<Layer>& GetLayers() const { return m_layers; }

private:
    struct Edge
    {
        double x0, y0, cx, cy, x1, y1;
        bool curved;
        std::size_t fill0, fill1, line; // indices into m_fills / m_lines + 1; 0 none
    };

    void ReadStyles(SwfReader& reader, int version, const std::function<bool(std::uint16_t)>& isBitmap);
    void ReadFillStyle(SwfReader& reader, int version, const std::function<bool(std::uint16_t)>& isBitmap,
                       FillStyle& style);
    // Turns the edges of the group that starts at the given style offsets
    // into layers and clears them.
    void CloseGroup(std::vector<Edge>& edges, std::size_t fillBase, std::size_t lineBase);

    double m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0;
    std::vector<FillStyle> m_fills;
    std::vector<LineStyle> m_lines;
    std::vector<Layer> m_layers;
};
} // namespace Quillbeck
