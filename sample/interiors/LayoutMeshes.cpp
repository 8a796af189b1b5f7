/*
 * Turns a flat's layout into wall, floor and ceiling meshes and into lists of rectangles. A grid
 * is cut along the edges of rooms, walls and openings, so that the middle of a cell speaks for the
 * whole cell. Wall faces come from comparing a cell with its neighbour, and floor areas from
 * joining cells of the wanted kind. The meshes are gathered as quads. The grid keeps a reference
 * to the layout, which must outlive it.
 */
#include "sample/interiors/LayoutMeshes.h"

#include "sample/model/Plan.h"

#include <algorithm>
#include <set>

namespace plinth::sample {
namespace {

enum class Ground { Outside, Wall, Room, Open };

/// What lies at a place of the plan; `opening` is the hole in the wall there.
struct Spot {
    Ground ground;
    const Opening* opening = nullptr;

    bool operator==(const Spot&) const = default;
};

/// The layout, cut along every edge that it has into cells that are all of one kind.
class Grid {
public:
    // The whole rectangle is among the areas too, so the clearance becomes a rim of outside cells.
    // With a width of 1000, the outline runs from 2 to 998 and the outer walls' inner faces lie at
    // 20 and 980.
    explicit Grid(const Layout& layout) : layout(layout), outline(Grown({{}, layout.size}, -Clearance)) {
        std::vector<Rect> areas{{{}, layout.size}, outline, Grown(outline, -OuterWall)};
        for (const Room& room : layout.rooms)
            areas.insert(areas.end(), {room.floor, Grown(room.floor, InnerWall)});
        for (const Opening& opening : layout.openings)
            areas.push_back(opening.Area());

        for (const int axis : {0, 1}) {
            std::set<float> distinct;
            for (const Rect& area : areas)
                distinct.insert({area.min[axis], area.max[axis]});
            lines[axis].assign(distinct.begin(), distinct.end());
        }
    }

    int Cells(int axis) const { return int(lines[axis].size()) - 1; }
    Vec2 Corner(IVec2 cell) const { return {lines[0][cell.x], lines[1][cell.y]}; }

    Spot At(IVec2 cell) const {
        const Vec2 point = (Corner(cell) + Corner(cell + 1)) / 2.f;
        if (!outline.Contains(point))
            return {Ground::Outside};
        // Openings are tested before rooms and walls; otherwise their places would count as plain
        // wall without a hole.
        for (const Opening& opening : layout.openings)
            if (opening.Area().Contains(point))
                return {Ground::Wall, &opening};

        const auto isNearRoom = [&](float distance) {
            return std::ranges::any_of(layout.rooms,
                                       [&](const Room& room) { return Grown(room.floor, distance).Contains(point); });
        };
        // This has to come before the wall test, because a room grown by its wall contains its own
        // floor too.
        if (isNearRoom(0))
            return {Ground::Room};
        return {isNearRoom(InnerWall) || !Grown(outline, -OuterWall).Contains(point) ? Ground::Wall : Ground::Open};
    }

    /// As few rectangles as rows of cells give, joined with those below them.
    std::vector<Rect> Cover(const std::function<bool(Spot)>& wanted) const {
        std::vector<Rect> areas;
        for (int y = 0; y < Cells(1); ++y) {
            for (int x = 0; x < Cells(0); ++x) {
                const int first = x;
                while (x < Cells(0) && wanted(At({x, y})))
                    ++x;
                if (x > first)
                    Append(areas, {Corner({first, y}), Corner({x, y + 1})});
            }
        }
        return areas;
    }

private:
    // A row extends an area that ends where the row begins and has the same left and right edges.
    // Exact comparison works because both take their coordinates from the same grid lines.
    static void Append(std::vector<Rect>& areas, const Rect& row) {
        const auto below = std::ranges::find_if(
            areas, [&](const Rect& area) { return area.min.x == row.min.x && area.max == Vec2(row.max.x, row.min.y); });
        if (below == areas.end())
            areas.push_back(row);
        else
            below->max = row.max;
    }

    const Layout& layout;
    Rect outline;
    std::array<std::vector<float>, 2> lines;
};

class Quads {
public:
    /// `corner`, and the two sides that leave it, in either order.
    void Add(Vec3 corner, Vec3 one, Vec3 other, Vec3 normal) {
        // The order of the sides decides the winding, so they swap when their cross product points
        // against the normal.
        if (Dot(Cross(one, other), normal) < 0)
            std::swap(one, other);
        // The indices count from the points present so far, so they must be added before the four
        // new points.
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3})
            triangles.push_back(std::uint32_t(points.size()) + index);
        points.insert(points.end(), {corner, corner + one, corner + one + other, corner + other});
    }

    void AddLevel(const Rect& area, float height, Vec3 normal) {
        Add(FromXZ(area.min, height), axis::Right * area.Width(), axis::Forward * area.Height(), normal);
    }

    Mesh ToMesh() const { return {points, triangles}; }

private:
    std::vector<Vec3> points;
    Indices triangles;
};

/// The ranges of height in which the wall at `spot` shows its face to `neighbour`.
std::vector<Vec2> Exposed(Spot spot, Spot neighbour, float height) {
    if (spot.ground != Ground::Wall)
        return {};
    // Between two wall cells there is a face just where solid wall meets an opening: the jamb,
    // from the opening's bottom to its top.
    if (neighbour.ground == Ground::Wall)
        return neighbour.opening && !spot.opening ? std::vector{Vec2(neighbour.opening->bottom, neighbour.opening->top)}
                                                  : std::vector<Vec2>();
    if (!spot.opening)
        return {{0, height}};
    if (spot.opening->bottom == 0)
        return {{spot.opening->top, height}};
    // For a window from 90 to 210 in a wall of 240, this gives 0 to 90 and 210 to 240.
    return {{0, spot.opening->bottom}, {spot.opening->top, height}};
}

/// The faces towards `side` in one row of cells, as long as they can be.
void AddFaces(Quads& quads, const Grid& grid, Side side, int row, float height) {
    const int along = AxisAlong(side);
    const IVec2 step(Towards(side));
    const auto cell = [&](int i) { return along == 0 ? IVec2(i, row) : IVec2(row, i); };
    const auto exposed = [&](int i) { return Exposed(grid.At(cell(i)), grid.At(cell(i) + step), height); };
    // The face lies on the cell's upper edge for north and east, where the step is positive, and
    // on its lower edge otherwise.
    const auto corner = [&](int i) { return grid.Corner(cell(i) + glm::max(step, 0)); };

    for (int first = 0, end = 0; first < grid.Cells(along); first = end) {
        const std::vector<Vec2> ranges = exposed(first);
        // The first comparison is of a cell with itself, so `end` advances by at least one and the
        // outer loop finishes.
        while (end < grid.Cells(along) && exposed(end) == ranges)
            ++end;
        for (const Vec2& range : ranges)
            quads.Add(FromXZ(corner(first), range.x), FromXZ(corner(end) - corner(first)),
                      axis::Up * (range.y - range.x), FromXZ(Towards(side)));
    }
}

/// What is left of `area` around `hole`.
std::vector<Rect> Without(const Rect& area, const Rect& hole) {
    // A hole that misses the area is clamped to a line or point on its border, and the strips then
    // still make up the whole area. A hole from 40 to 60 both ways in an area from 0 to 100 leaves
    // strips of 100 by 40, 40 by 20, 40 by 20 and 100 by 40.
    const Vec2 low = glm::clamp(hole.min, area.min, area.max), high = glm::clamp(hole.max, area.min, area.max);
    std::vector<Rect> rest{{area.min, {area.max.x, low.y}},
                           {{area.min.x, low.y}, {low.x, high.y}},
                           {{high.x, low.y}, {area.max.x, high.y}},
                           {{area.min.x, high.y}, area.max}};
    std::erase_if(rest, [](const Rect& part) { return part.Width() == 0 || part.Height() == 0; });
    return rest;
}

}  // namespace

Mesh WallMesh(const Layout& layout, float height) {
    const Grid grid(layout);
    Quads quads;
    // The first and last rows are the rim outside the walls. Without them, the rows visited have a
    // neighbour on either side.
    for (const Side side : {Side::North, Side::East, Side::South, Side::West})
        for (int row = 1; row < grid.Cells(1 - AxisAlong(side)) - 1; ++row)
            AddFaces(quads, grid, side, row, height);

    // The grid gives upright faces, so the undersides of lintels and the tops of sills are added
    // here. A doorway needs no sill, as `OpenAreas` covers its floor.
    for (const Opening& opening : layout.openings) {
        quads.AddLevel(opening.Area(), opening.top, axis::Down);
        if (opening.bottom > 0)
            quads.AddLevel(opening.Area(), opening.bottom, axis::Up);
    }
    return quads.ToMesh();
}

std::vector<Rect> WallAreas(const Layout& layout) {
    return Grid(layout).Cover([](Spot spot) { return spot.ground == Ground::Wall; });
}

std::vector<Rect> OpenAreas(const Layout& layout) {
    return Grid(layout).Cover(
        [](Spot spot) { return spot.ground == Ground::Open || (spot.opening && spot.opening->bottom == 0); });
}

Mesh OpenCeilingMesh(const Layout& layout) {
    constexpr float Border = 55, Depth = 14;
    // A lounge of 400 by 350 gets a recess of 290 by 240.
    const Rect recess = Grown(layout.lounge, -Border);

    Quads quads;
    for (const Rect& area : OpenAreas(layout))
        for (const Rect& part : Without(area, recess))
            quads.AddLevel(part, WallHeight, axis::Down);

    quads.AddLevel(recess, WallHeight + Depth, axis::Down);
    // Upright faces join the ceiling at 240 to the recess at 254. They look inwards, hence the
    // negated direction.
    for (const Side side : {Side::North, Side::East, Side::South, Side::West}) {
        const Vec2 from = PointOn(recess, side, recess.min[AxisAlong(side)]),
                   to = PointOn(recess, side, recess.max[AxisAlong(side)]);
        quads.Add(FromXZ(from, WallHeight), FromXZ(to - from), axis::Up * Depth, -FromXZ(Towards(side)));
    }
    return quads.ToMesh();
}

Mesh LevelMesh(std::span<const Rect> areas, float height, Seen seen) {
    Quads quads;
    for (const Rect& area : areas)
        quads.AddLevel(area, height, seen == Seen::FromAbove ? axis::Up : axis::Down);
    return quads.ToMesh();
}

}  // namespace plinth::sample
