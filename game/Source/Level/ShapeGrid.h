// ShapeGrid: the small occupancy grid behind every goods shape and every
// container goods are fitted into. A good's shape is a grid built from its
// cell mask in the good's colour; a cart's tray and a storage unit own an
// empty grid of their size into which the goods' grids are stamped. The grid
// knows nothing of pixels: positions are cell columns and rows, y downwards.
//
// Rules callers rely on:
// - Cell (x, y) is element x + y * width. A default grid is -1 x -1 with no cells.
// - GetCell and SetCell expect a cell inside the grid (checked by assertion only).
// - StampInto and EraseFrom skip the cells that fall outside the target, so a
//   misplaced call can never write past the target's cells.
// - Wild (ShapeColor::Wild) matches every colour in IsSingleColour.
#pragma once

#include <string>
#include <vector>

namespace Quillbeck
{
class ShapeGrid
{
public:
    struct Cell
    {
        bool filled = false;
        int color = 0;
        bool operator==(const Cell&) const = default;
    };

    ShapeGrid();
    // That many empty cells; a negative size counts as 0 cells.
    ShapeGrid(int width, int height);
    // A cell mask: rows separated by '\n', '*' a filled cell in colour, any
    // other character an empty one. width = (characters - line feeds) / rows.
    ShapeGrid(const std::string& pattern, int color);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetRotation() const { return m_rotation; }
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    const Cell& GetCell(int x, int y) const;
    Cell& GetCell(int x, int y);
    void SetCell(int x, int y, const Cell& cell);
    void ClearCells();

    // Turns from the current rotation to rotation (0..3, quarter turns
    // clockwise from the mask) by the shortest of the three turns.
    void SetRotation(int rotation);
    // Turn the cells only; the rotation value is SetRotation's.
    void Rotate90();
    void Rotate180();
    void Rotate270();

    int CountFilled() const;
    int CountEmpty() const;

    // Inside target at (x, y) with no filled cell on a filled target cell.
    bool CanPlaceAt(const ShapeGrid& target, int x, int y) const;
    // In any of the four turns at any position.
    bool FitsSomewhereIn(const ShapeGrid& target) const;
    // Copies the filled cells with their colour to target at (x, y) / empties
    // the target cells under them.
    void StampInto(ShapeGrid& target, int x, int y) const;
    void EraseFrom(ShapeGrid& target, int x, int y) const;

    // True when the filled cells share one colour (Wild matches any); color
    // gets it, or Wild when no cell is filled or all are Wild.
    bool IsSingleColour(int& color) const;
    bool IsSingleColour() const;

    bool operator==(const ShapeGrid&) const = default;

private:
    int m_width = -1;
    int m_height = -1;
    std::vector<Cell> m_cells;
    int m_rotation = 0;
};
} // namespace Quillbeck
