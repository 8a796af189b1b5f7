#pragma once

#include "danji/environment/facilities/geometry/Bound2D.h"

#include <optional>
#include <span>
#include <vector>

namespace plinth::danji {

/// The grid whose lines pass through the points of a counter-clockwise outline, and which of its cells lie wholly
/// inside.
class InteriorGrid {
public:
    /// The outline must not be empty.
    explicit InteriorGrid(std::span<const Vec2> outline);

    /// The largest rectangle of inside cells, if it is larger than `area`.
    std::optional<Bound2D> LargestAbove(float area) const;

private:
    enum class State { Unmarked, Inside, Outside };

    struct Cell {
        State state = State::Unmarked;
        /// How far the inside reaches from the cell's corner, along +x and along +y.
        Vec2 run{0};
    };

    bool Has(IVec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < count.x && cell.y < count.y; }
    Cell& At(IVec2 cell) { return cells[cell.y * count.x + cell.x]; }
    Vec2 RunAt(IVec2 cell) const { return Has(cell) ? cells[cell.y * count.x + cell.x].run : Vec2(0); }
    Vec2 Position(IVec2 node) const { return {xs[node.x], ys[node.y]}; }
    IVec2 NodeOf(Vec2 point) const;

    void Mark(IVec2 cell, State state);
    void MarkEdge(IVec2 from, IVec2 to);
    void MarkOutsideFrom(IVec2 cell, IVec2 step);
    void MeasureRuns();
    void ListShrinkingRuns(IVec2 cell, int axis, std::vector<float>& runs) const;

    std::vector<float> xs, ys;
    IVec2 count;
    std::vector<Cell> cells;
};

}  // namespace plinth::danji
