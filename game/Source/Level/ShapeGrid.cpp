/*
 * Holds a small rectangle of cells stored row by row, each filled or empty with a colour, built
 * either empty at a given size or from a '*' text mask in one colour. A turn moves the cells into
 * a freshly sized grid and swaps its storage in, while only SetRotation updates the stored quarter
 * turn. A shape grid is tested against a container grid with CanPlaceAt or FitsSomewhereIn,
 * written into it with StampInto and removed with EraseFrom.
 */
#include "Level/ShapeGrid.h"

#include "Foundation/GameDefinitions.h"

#include <algorithm>
#include <cassert>

namespace Quillbeck
{
ShapeGrid::ShapeGrid() = default;

ShapeGrid::ShapeGrid(int width, int height)
    : m_width(width), m_height(height),
      m_cells(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)))
{
}

ShapeGrid::ShapeGrid(const std::string& pattern, int color)
{
    const int lineFeeds = static_cast<int>(std::count(pattern.begin(), pattern.end(), '\n'));
    // The last row ends without a line feed, so rows are line feeds plus one; for "**\n*." that is
    // 2 rows, and the width is (5 - 1) / 2 = 2.
    m_height = lineFeeds + 1;
    m_width = (static_cast<int>(pattern.size()) - lineFeeds) / m_height;
    std::string cells = pattern;
    // With the line feeds removed, row y starts at y * width, matching the cell layout; "**\n*."
    // becomes "***.", so only cell (1, 1) stays empty.
    cells.erase(std::remove(cells.begin(), cells.end(), '\n'), cells.end());
    m_cells.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (cells[static_cast<std::size_t>(y * m_width + x)] == '*')
                GetCell(x, y) = Cell{true, color};
}

const ShapeGrid::Cell& ShapeGrid::GetCell(int x, int y) const
{
    assert(IsInside(x, y));
    return m_cells[static_cast<std::size_t>(x + y * m_width)];
}

ShapeGrid::Cell& ShapeGrid::GetCell(int x, int y)
{
    assert(IsInside(x, y));
    return m_cells[static_cast<std::size_t>(x + y * m_width)];
}

void ShapeGrid::SetCell(int x, int y, const Cell& cell)
{
    GetCell(x, y) = cell;
}

void ShapeGrid::ClearCells()
{
    std::fill(m_cells.begin(), m_cells.end(), Cell{});
}

void ShapeGrid::SetRotation(int rotation)
{
    if (rotation == m_rotation)
        return;
    const int difference = rotation - m_rotation;
    // A difference of 1, or the wrap from 3 to 0, is one clockwise quarter turn and a difference
    // of 2 or -2 is a half turn; the remaining differences (-1, 3, -3, as in 0 to 3) take three
    // quarter turns.
    if (difference == 1 || (rotation == 0 && m_rotation == 3))
        Rotate90();
    else if (difference == 2 || difference == -2)
        Rotate180();
    else
        Rotate270();
    m_rotation = rotation;
}

void ShapeGrid::Rotate90()
{
    // The turned grid swaps width and height; new cell (c, r) takes old (r, height-1-c), so the
    // old bottom-left cell lands top-left, which is a clockwise turn.
    ShapeGrid turned(m_height, m_width);
    for (int r = 0; r < turned.m_height; ++r)
        for (int c = 0; c < turned.m_width; ++c)
            turned.GetCell(c, r) = GetCell(r, m_height - 1 - c);
    m_width = turned.m_width;
    m_height = turned.m_height;
    m_cells.swap(turned.m_cells);
}

void ShapeGrid::Rotate180()
{
    // Reversing the row-major cells sends (x, y) to (width-1-x, height-1-y), a half turn that
    // keeps the size.
    std::reverse(m_cells.begin(), m_cells.end());
}

void ShapeGrid::Rotate270()
{
    // New cell (c, r) takes old (width-1-r, c), so the old top-right cell lands top-left, an
    // anticlockwise quarter turn.
    ShapeGrid turned(m_height, m_width);
    for (int r = 0; r < turned.m_height; ++r)
        for (int c = 0; c < turned.m_width; ++c)
            turned.GetCell(c, r) = GetCell(m_width - 1 - r, c);
    m_width = turned.m_width;
    m_height = turned.m_height;
    m_cells.swap(turned.m_cells);
}

int ShapeGrid::CountFilled() const
{
    return static_cast<int>(
        std::count_if(m_cells.begin(), m_cells.end(), [](const Cell& c) { return c.filled; }));
}

int ShapeGrid::CountEmpty() const
{
    return static_cast<int>(m_cells.size()) - CountFilled();
}

bool ShapeGrid::CanPlaceAt(const ShapeGrid& target, int x, int y) const
{
    // Bounds are checked first so that every target cell read below is inside; empty cells of this
    // grid may lie over filled target cells.
    if (x < 0 || y < 0 || x + m_width > target.m_width || y + m_height > target.m_height)
        return false;
    for (int r = 0; r < m_height; ++r)
        for (int c = 0; c < m_width; ++c)
            if (GetCell(c, r).filled && target.GetCell(x + c, y + r).filled)
                return false;
    return true;
}

bool ShapeGrid::FitsSomewhereIn(const ShapeGrid& target) const
{
    const int filled = CountFilled();
    const int free = target.CountEmpty();
    if (filled > free)
        return false;
    // With at most one filled cell, a single free target cell is taken as enough, without the
    // position search.
    if (filled <= 1 && free >= 1)
        return true;
    ShapeGrid copy = *this;
    for (int turn = 0; turn < 4; ++turn)
    {
        if (turn > 0)
            copy.Rotate90();
        // A shape larger than the target gives a negative bound and so no positions; a 2 x 3 shape
        // in a 4 x 3 target tries x 0..2 at y 0.
        for (int y = 0; y <= target.m_height - copy.m_height; ++y)
            for (int x = 0; x <= target.m_width - copy.m_width; ++x)
                if (copy.CanPlaceAt(target, x, y))
                    return true;
    }
    return false;
}

void ShapeGrid::StampInto(ShapeGrid& target, int x, int y) const
{
    for (int r = 0; r < m_height; ++r)
        for (int c = 0; c < m_width; ++c)
            if (GetCell(c, r).filled && target.IsInside(x + c, y + r))
                target.GetCell(x + c, y + r) = GetCell(c, r);
}

void ShapeGrid::EraseFrom(ShapeGrid& target, int x, int y) const
{
    for (int r = 0; r < m_height; ++r)
        for (int c = 0; c < m_width; ++c)
            if (GetCell(c, r).filled && target.IsInside(x + c, y + r))
                target.GetCell(x + c, y + r) = Cell{};
}

bool ShapeGrid::IsSingleColour(int& color) const
{
    // Starts as Wild; the first non-Wild filled colour becomes the answer, and a later different
    // one returns false with color still holding the first, as with 2, Wild, 3.
    color = ShapeColor::Wild;
    for (const Cell& cell : m_cells)
    {
        if (!cell.filled || cell.color == ShapeColor::Wild)
            continue;
        if (color == ShapeColor::Wild)
            color = cell.color;
        else if (cell.color != color)
            return false;
    }
    return true;
}

bool ShapeGrid::IsSingleColour() const
{
    int color = 0;
    return IsSingleColour(color);
}
} // namespace Quillbeck
