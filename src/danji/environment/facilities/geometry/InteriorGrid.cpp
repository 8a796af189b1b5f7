/*
 * Finds the largest axis-aligned rectangle inside an outline. The constructor lays a grid line
 * through each distinct coordinate, marks the cells along the edges, works inwards from the border
 * to mark what is outside, and measures how far the inside reaches from each cell. These steps
 * build on one another and must keep their order. LargestAbove then reads the finished runs and
 * tries each cell as the lower left corner of a rectangle.
 */
#include "danji/environment/facilities/geometry/InteriorGrid.h"

#include <algorithm>

namespace plinth::danji {
namespace {

/// Lines closer than this share of the outline's range are one line.
constexpr float MergeShare = 0x1p-20f;

std::vector<float> SortedAlong(std::span<const Vec2> points, int axis) {
    std::vector<float> values;
    for (Vec2 point : points)
        values.push_back(point[axis]);
    std::ranges::sort(values);
    return values;
}

// Compares each value with its neighbour, not with the last line kept, so a chain of close values
// becomes one line. For a range of 1024 the tolerance is 1/1024: 0, 0.0005, 0.5, 1024 become 0,
// 0.5, 1024.
std::vector<float> Merged(const std::vector<float>& sorted, float tolerance) {
    std::vector<float> lines{sorted.front()};
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] - sorted[i - 1] > tolerance)
            lines.push_back(sorted[i]);
    }
    return lines;
}

}  // namespace

InteriorGrid::InteriorGrid(std::span<const Vec2> outline) : xs(SortedAlong(outline, 0)), ys(SortedAlong(outline, 1)) {
    const float tolerance = (std::max(xs.back(), ys.back()) - std::min(xs.front(), ys.front())) * MergeShare;
    xs = Merged(xs, tolerance);
    ys = Merged(ys, tolerance);
    // There is one cell fewer than lines on each axis. If all points share an x or a y, there are
    // no cells and LargestAbove finds nothing.
    count = IVec2(xs.size(), ys.size()) - 1;
    cells.resize(std::size_t(count.x) * count.y);

    for (std::size_t i = 0; i < outline.size(); ++i)
        MarkEdge(NodeOf(outline[i]), NodeOf(outline[(i + 1) % outline.size()]));

    // Needs the edges marked first, since the walk inwards ends at the first marked cell.
    for (int row = 0; row < count.y; ++row) {
        MarkOutsideFrom({0, row}, {1, 0});
        MarkOutsideFrom({count.x - 1, row}, {-1, 0});
    }
    for (int column = 0; column < count.x; ++column) {
        MarkOutsideFrom({column, 0}, {0, 1});
        MarkOutsideFrom({column, count.y - 1}, {0, -1});
    }
    MeasureRuns();
}

std::optional<Bound2D> InteriorGrid::LargestAbove(float area) const {
    std::optional<Bound2D> best;
    std::vector<float> widths, heights;

    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const IVec2 cell(column, row);
            // The product of both runs is the most that a rectangle from this corner could cover,
            // so corners that can't beat `area` are skipped.
            if (const Vec2 run = RunAt(cell); run.x * run.y <= area)
                continue;

            // The two lists describe one staircase, from its opposite ends.
            ListShrinkingRuns(cell, 0, widths);
            ListShrinkingRuns(cell, 1, heights);
            if (widths.size() != heights.size())
                continue;

            // The widest run goes with the lowest height. In an L with a bottom row of 5 by 1 and
            // a 2 by 1 block on its left end, the widths are 5, 2 and the heights 2, 1, which
            // gives 5 by 1 and 2 by 2; the first wins.
            for (std::size_t i = 0; i < widths.size(); ++i) {
                if (const Vec2 size(widths[i], heights.rbegin()[std::ptrdiff_t(i)]); size.x * size.y > area) {
                    best = Bound2D(Position(cell) + size / 2.f, {1, 0}, size);
                    area = best->Area();
                }
            }
        }
    }
    return best;
}

IVec2 InteriorGrid::NodeOf(Vec2 point) const {
    // A merged line is the lowest of those that it stands for.
    return IVec2(std::ranges::upper_bound(xs, point.x) - xs.begin(),
                 std::ranges::upper_bound(ys, point.y) - ys.begin()) -
           1;
}

// Outside is final, since a cell cut by one edge may look inside to another. This makes the order
// of the edges irrelevant. Cells beyond the grid are ignored.
void InteriorGrid::Mark(IVec2 cell, State state) {
    if (Has(cell) && At(cell).state != State::Outside)
        At(cell).state = state;
}

void InteriorGrid::MarkEdge(IVec2 from, IVec2 to) {
    const Vec2 start = Position(from), along = Position(to) - start;
    const IVec2 low = glm::min(from, to), high = glm::max(from, to);
    // The corner of a cell that lies farthest to the right of the edge, which is its outside.
    const IVec2 outerCorner(along.y > 0, along.x < 0);

    // An upright edge going up has the inside on its left, so the column before its line is
    // marked; going down, it is the column that starts at the line.
    for (int row = low.y; row < high.y && low.x == high.x; ++row)
        Mark({low.x - outerCorner.x, row}, State::Inside);
    for (int column = low.x; column < high.x && low.y == high.y; ++column)
        Mark({column, low.y - outerCorner.y}, State::Inside);

    for (int row = low.y; row < high.y; ++row) {
        for (int column = low.x; column < high.x; ++column) {
            const Vec2 corner = Position(IVec2(column, row) + outerCorner) - start;
            // A negative cross product puts the corner to the right of the edge, so part of the
            // cell is outside. For an edge from (0,0) to (4,4), the cell corner (2,0) gives -8 and
            // is outside, while (2,2) gives 0 and is inside.
            Mark({column, row}, along.x * corner.y - along.y * corner.x < 0 ? State::Outside : State::Inside);
        }
    }
}

void InteriorGrid::MarkOutsideFrom(IVec2 cell, IVec2 step) {
    for (; Has(cell) && At(cell).state == State::Unmarked; cell += step)
        At(cell).state = State::Outside;
}

void InteriorGrid::MeasureRuns() {
    // Runs from the top right down, because each cell adds to the runs of its right and upper
    // neighbours. Outside cells keep a run of 0, which ends the runs that meet them; cells still
    // unmarked count as inside.
    for (int row = count.y - 1; row >= 0; --row) {
        for (int column = count.x - 1; column >= 0; --column) {
            const IVec2 cell(column, row);
            const Vec2 beyond(RunAt({column + 1, row}).x, RunAt({column, row + 1}).y);
            if (At(cell).state != State::Outside)
                At(cell).run = Position(cell + 1) - Position(cell) + beyond;
        }
    }
}

/// The runs along `axis` of the cell and of the inside cells across from it, each shorter than the last.
void InteriorGrid::ListShrinkingRuns(IVec2 cell, int axis, std::vector<float>& runs) const {
    runs.clear();
    // Axis 0 lists widths while climbing row by row, axis 1 heights while moving right. A longer
    // run than the last adds nothing, as the narrower one before it still limits the rectangle.
    for (; RunAt(cell)[axis] > 0; ++cell[1 - axis]) {
        if (runs.empty() || RunAt(cell)[axis] < runs.back())
            runs.push_back(RunAt(cell)[axis]);
    }
}

}  // namespace plinth::danji
