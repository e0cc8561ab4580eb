/*
 * Parses a shape tag into style arrays and drawable layers. Read walks the shape records, tracking
 * the pen and the current fill0, fill1 and line indices, and turns each edge record into an Edge.
 * A style change or the end record passes the collected edges to CloseGroup. CloseGroup sorts the
 * edges by style into Pieces and line runs, and Chain links each fill's pieces into contours by
 * matching end points to start points.
 */
#include "Foundation/SwfShape.h"

#include "Foundation/SwfError.h"
#include "Foundation/SwfReader.h"
#include "Foundation/SwfRecords.h"

#include <map>
#include <utility>

namespace Quillbeck
{
namespace
{
// A reversed copy of an edge (for its fill 0 side).
struct Piece
{
    double x0, y0, cx, cy, x1, y1;
    bool curved;
};

using Point = std::pair<double, double>;

// Chains pieces end to start into contours.
std::vector<SwfShape::Contour> Chain(const std::vector<Piece>& pieces)
{
    // A multimap, because several pieces can start at one point, such as where two outlines touch.
    std::multimap<Point, std::size_t> byStart;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        byStart.emplace(Point(pieces[i].x0, pieces[i].y0), i);
    std::vector<bool> used(pieces.size(), false);
    std::vector<SwfShape::Contour> contours;
    // Greedy walk: from each unused piece, follow any unused piece starting where the current one
    // ends, until the contour returns to its start or nothing continues it.
    for (std::size_t first = 0; first < pieces.size(); ++first)
    {
        if (used[first])
            continue;
        SwfShape::Contour contour;
        contour.x = pieces[first].x0;
        contour.y = pieces[first].y0;
        std::size_t current = first;
        for (;;)
        {
            used[current] = true;
            const Piece& p = pieces[current];
            contour.segments.push_back({p.curved, p.cx, p.cy, p.x1, p.y1});
            // Exact comparison works here because edge coordinates are sums of integer twips held
            // in doubles.
            if (p.x1 == contour.x && p.y1 == contour.y)
                break;
            auto range = byStart.equal_range(Point(p.x1, p.y1));
            std::size_t next = pieces.size();
            for (auto it = range.first; it != range.second; ++it)
                if (!used[it->second])
                {
                    next = it->second;
                    break;
                }
            if (next == pieces.size())
                break; // left open; the fill closes it with a straight line
            current = next;
        }
        contours.push_back(std::move(contour));
    }
    return contours;
}
} // namespace

void SwfShape::Read(SwfReader& reader, int version, const std::function<bool(std::uint16_t)>& isBitmap,
                    std::size_t& recordBudget)
{
    const SwfRecords::Rect bounds = SwfRecords::ReadRect(reader);
    m_xMin = bounds.xMin;
    m_xMax = bounds.xMax;
    m_yMin = bounds.yMin;
    m_yMax = bounds.yMax;
    // DefineShape4 adds an edge bounds rect and a flags byte, which are read and discarded.
    if (version == 4)
    {
        SwfRecords::ReadRect(reader); // edge bounds
        reader.ReadU8();              // winding and stroke flags
    }

    ReadStyles(reader, version, isBitmap);
    // The bases mark where the current group's styles start in m_fills and m_lines. The counts are
    // how many styles the group has, which bounds the indices that records may use.
    std::size_t fillBase = 0;
    std::size_t lineBase = 0;
    std::size_t fillCount = m_fills.size();
    std::size_t lineCount = m_lines.size();
    int fillBits = static_cast<int>(reader.ReadUBits(4));
    int lineBits = static_cast<int>(reader.ReadUBits(4));

    std::vector<Edge> edges;
    double x = 0.0, y = 0.0;
    std::size_t fill0 = 0, fill1 = 0, line = 0;
    std::size_t records = 0;
    for (;;)
    {
        // Two limits apply: MaxRecords per shape, and recordBudget, which is shared by every shape
        // of the movie. Each record, whether an edge or a style change, takes one from both.
        if (++records > MaxRecords || recordBudget == 0)
            throw SwfError("the shape holds too many records");
        --recordBudget;
        // A first bit of 0 marks a style-change record, or the end record when all five flags are
        // zero.
        if (reader.ReadUBits(1) == 0)
        {
            const std::uint32_t flags = reader.ReadUBits(5);
            if (flags == 0)
                break; // end of shape
            const bool newStyles = flags & 0x10;
            const bool hasLine = flags & 0x08;
            const bool hasFill1 = flags & 0x04;
            const bool hasFill0 = flags & 0x02;
            const bool moveTo = flags & 0x01;
            if (moveTo)
            {
                const int bits = static_cast<int>(reader.ReadUBits(5));
                x = reader.ReadSBits(bits);
                y = reader.ReadSBits(bits);
            }
            auto style = [&](int bits, std::size_t count) -> std::size_t
            {
                // Index 0 means no style and 1..count name the group's styles, so only values
                // above count are rejected.
                const std::size_t index = reader.ReadUBits(bits);
                if (index > count)
                    throw SwfError("a shape record names a style that does not exist");
                return index;
            };
            if (hasFill0)
                fill0 = style(fillBits, fillCount);
            if (hasFill1)
                fill1 = style(fillBits, fillCount);
            if (hasLine)
                line = style(lineBits, lineCount);
            if (newStyles)
            {
                if (version < 2)
                    throw SwfError("new styles in a DefineShape of version 1");
                // The edges so far belong to the old styles, so they become layers before the new
                // arrays are appended. The bases then point at the new group, and all current
                // styles reset to none.
                CloseGroup(edges, fillBase, lineBase);
                fillBase = m_fills.size();
                lineBase = m_lines.size();
                ReadStyles(reader, version, isBitmap);
                fillCount = m_fills.size() - fillBase;
                lineCount = m_lines.size() - lineBase;
                fillBits = static_cast<int>(reader.ReadUBits(4));
                lineBits = static_cast<int>(reader.ReadUBits(4));
                fill0 = fill1 = line = 0;
            }
            continue;
        }
        Edge edge{x, y, 0, 0, 0, 0, false, fill0, fill1, line};
        const bool straight = reader.ReadUBits(1) != 0;
        // Edge deltas use 2 more bits than the stored value: a stored 3 means 5-bit fields.
        const int bits = static_cast<int>(reader.ReadUBits(4)) + 2;
        if (straight)
        {
            double dx = 0, dy = 0;
            // A general line carries both deltas; otherwise a second flag picks a vertical (dy
            // only) or horizontal (dx only) line.
            if (reader.ReadUBits(1))
            {
                dx = reader.ReadSBits(bits);
                dy = reader.ReadSBits(bits);
            }
            else if (reader.ReadUBits(1))
                dy = reader.ReadSBits(bits);
            else
                dx = reader.ReadSBits(bits);
            x += dx;
            y += dy;
            // Straight edges store their end point as the control point, so cx and cy are always
            // set.
            edge.cx = x;
            edge.cy = y;
        }
        else
        {
            edge.curved = true;
            // Curves are relative twice over: the control point is measured from the pen and the
            // anchor from the control point. From (0,0), deltas 10,0 then 0,10 give control (10,0)
            // and end (10,10).
            edge.cx = x + reader.ReadSBits(bits);
            edge.cy = y + reader.ReadSBits(bits);
            x = edge.cx + reader.ReadSBits(bits);
            y = edge.cy + reader.ReadSBits(bits);
        }
        edge.x1 = x;
        edge.y1 = y;
        edges.push_back(edge);
    }
    CloseGroup(edges, fillBase, lineBase);
}

void SwfShape::ReadStyles(SwfReader& reader, int version, const std::function<bool(std::uint16_t)>& isBitmap)
{
    std::size_t count = reader.ReadU8();
    // A count of 0xFF escapes to a 16-bit count in version 2 and later; version 1 takes 255 as it
    // stands.
    if (count == 0xFF && version >= 2)
        count = reader.ReadU16();
    // MaxStyles bounds the total across all groups, not just this array.
    if (m_fills.size() + count > MaxStyles)
        throw SwfError("the shape holds too many fill styles");
    for (std::size_t i = 0; i < count; ++i)
    {
        FillStyle style;
        ReadFillStyle(reader, version, isBitmap, style);
        m_fills.push_back(std::move(style));
    }

    count = reader.ReadU8();
    if (count == 0xFF && version >= 2)
        count = reader.ReadU16();
    if (m_lines.size() + count > MaxStyles)
        throw SwfError("the shape holds too many line styles");
    for (std::size_t i = 0; i < count; ++i)
    {
        LineStyle style;
        style.width = reader.ReadU16();
        if (version == 4)
        {
            // Version 4 line styles carry 16 bits of flags: 0x0800 says a fill style replaces the
            // colour, and join style 2 (miter) adds a 16-bit value that is skipped.
            const std::uint32_t flags = reader.ReadUBits(16);
            const bool hasFill = flags & 0x0800;
            if (((flags >> 12) & 3) == 2) // miter join
                reader.ReadU16();
            if (hasFill)
            {
                FillStyle fill;
                ReadFillStyle(reader, version, isBitmap, fill);
                // A filled line is stroked in one colour: the solid colour, else the first
                // gradient stop, else grey when there are no stops, as with bitmap fills.
                style.color = fill.type == FillType::Solid ? fill.color
                              : fill.stops.empty()         ? 0xFF808080u
                                                           : fill.stops.front().color;
            }
            else
                style.color = SwfRecords::ReadRgba(reader);
        }
        else
            style.color = version >= 3 ? SwfRecords::ReadRgba(reader) : SwfRecords::ReadRgb(reader);
        m_lines.push_back(style);
    }
}

void SwfShape::ReadFillStyle(SwfReader& reader, int version,
                             const std::function<bool(std::uint16_t)>& isBitmap, FillStyle& style)
{
    const int type = reader.ReadU8();
    switch (type)
    {
    case 0x00:
        style.type = FillType::Solid;
        style.color = version >= 3 ? SwfRecords::ReadRgba(reader) : SwfRecords::ReadRgb(reader);
        return;
    case 0x10:
    case 0x12:
    case 0x13:
    {
        // 0x10 is linear; 0x12 and 0x13 are radial, and 0x13 adds a focal point.
        style.type = type == 0x10 ? FillType::LinearGradient : FillType::RadialGradient;
        style.matrix = SwfRecords::ReadMatrix(reader);
        const std::uint32_t head = reader.ReadU8();
        // The top two bits are the spread mode and the low four are the stop count; the two bits
        // between are not read.
        style.spread = static_cast<int>(head >> 6);
        const std::size_t count = head & 0x0F;
        if (count == 0)
            throw SwfError("a gradient without colours");
        for (std::size_t i = 0; i < count; ++i)
        {
            GradientStop stop;
            stop.ratio = reader.ReadU8() / 255.0;
            stop.color = version >= 3 ? SwfRecords::ReadRgba(reader) : SwfRecords::ReadRgb(reader);
            style.stops.push_back(stop);
        }
        if (type == 0x13)
        {
            if (version < 4)
                throw SwfError("a focal gradient before DefineShape4");
            // The focal point is 8.8 fixed point clamped to -1..1, so 128 reads as 0.5.
            style.focal = std::clamp(reader.ReadS16() / 256.0, -1.0, 1.0);
        }
        return;
    }
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
        style.type = FillType::Bitmap;
        style.bitmapId = reader.ReadU16();
        if (style.bitmapId != 0xFFFF && !isBitmap(style.bitmapId))
            throw SwfError("a bitmap fill names a character that is not a bitmap defined before it");
        style.matrix = SwfRecords::ReadMatrix(reader);
        // 0x40 is repeating and smoothed, 0x41 not repeating and smoothed, 0x42 repeating and
        // unsmoothed, and 0x43 neither.
        style.repeat = type == 0x40 || type == 0x42;
        style.smooth = type == 0x40 || type == 0x41;
        return;
    default:
        throw SwfError("an unknown fill style type");
    }
}

void SwfShape::CloseGroup(std::vector<Edge>& edges, std::size_t fillBase, std::size_t lineBase)
{
    // Fills in style order, each gathering its edges from both sides.
    std::vector<std::vector<Piece>> fills(m_fills.size() - fillBase + 1);
    // One slot per style of the group plus slot 0 for none, so the 1-based group indices index the
    // slots directly.
    std::vector<std::vector<const Edge*>> lines(m_lines.size() - lineBase + 1);
    for (const Edge& e : edges)
    {
        if (e.fill1 != 0)
            fills[e.fill1].push_back({e.x0, e.y0, e.cx, e.cy, e.x1, e.y1, e.curved});
        // Fill 0 lies on the other side, so the piece is reversed: an edge from (0,0) to (100,0)
        // with fill0 set gives a piece from (100,0) to (0,0), with the control point unchanged.
        if (e.fill0 != 0)
            fills[e.fill0].push_back({e.x1, e.y1, e.cx, e.cy, e.x0, e.y0, e.curved});
        if (e.line != 0)
            lines[e.line].push_back(&e);
    }
    for (std::size_t fill = 1; fill < fills.size(); ++fill)
    {
        if (fills[fill].empty())
            continue;
        Layer layer;
        // Maps the group-relative index back into m_fills: with fillBase 3, style 2 is m_fills[4].
        layer.style = fillBase + fill - 1;
        layer.contours = Chain(fills[fill]);
        m_layers.push_back(std::move(layer));
    }
    // Lines: runs of connected edges of one style, in record order.
    for (std::size_t line = 1; line < lines.size(); ++line)
    {
        if (lines[line].empty())
            continue;
        Layer layer;
        layer.isLine = true;
        layer.style = lineBase + line - 1;
        for (const Edge* e : lines[line])
        {
            // An edge joins the current run only when it starts where the last one ended;
            // otherwise a new open contour begins. Every contour gets a segment right after it is
            // made, so segments.back() never meets an empty vector.
            if (layer.contours.empty() || layer.contours.back().segments.back().x != e->x0 ||
                layer.contours.back().segments.back().y != e->y0)
            {
                layer.contours.emplace_back();
                layer.contours.back().x = e->x0;
                layer.contours.back().y = e->y0;
            }
            layer.contours.back().segments.push_back({e->curved, e->cx, e->cy, e->x1, e->y1});
        }
        m_layers.push_back(std::move(layer));
    }
    edges.clear();
}
} // namespace Quillbeck
