/*
 * Rebuilds a facade as a mesh whose sub-meshes each hold one kind of surface. AddPolygon cuts a
 * polygon into faces, sends roofs and slanted faces to the roof surface, and has CladdingOf choose
 * a picture for each wall by its windows and size. WallBuilder gathers the vertices by surface and
 * can give the lowest part of a wall a base picture. Finish comes last, as it moves the gathered
 * data out.
 */
#include "danji/buildings/geometry/Walls.h"

#include "danji/buildings/geometry/UVHelper.h"

#include <array>

namespace plinth::danji {
namespace {

constexpr float NarrowestWithWindows = 3, NarrowestWide = 8;
/// A wide wall gains a bay with each of these.
constexpr float BayWidth = 8;
constexpr float BaseHeight = 12, BaseFloorHeight = 3;
constexpr float UprightTolerance = 1e-4f;

/// A wall of the facade spans a quarter of its texture's width and half its height.
const Vec2 WallsPerTexture{4, 2};

/// Six vertices of the facade.
struct Wall {
    std::span<const Vec3> points;
    std::span<const Vec2> uvs;
};

/// The picture on a wall, and how often it repeats.
struct Cladding {
    WallSurface surface;
    int bays = 1;
    int floors = 1;
};

WallSurface BaseOf(WallSurface surface) {
    // Relies on WallSurface listing the base version directly after each of Blank, Narrow and
    // Wide.
    return WallSurface(int(surface) + 1);
}

Cladding CladdingOf(const Wall& wall, bool hasWindows, float floorHeight) {
    // The first two points span the width and the next two the height, so a wall's vertex order
    // matters here.
    const float width = Distance(wall.points[0], wall.points[1]), height = Distance(wall.points[1], wall.points[2]);
    // Counts whole half floors and then rounds up. With 3 m floors, 31 m gives 20 halves and so 10
    // floors, while 32 m gives 21 halves and so 11.
    const int floors = CeilToInt(FloorToInt(2 * height / floorHeight) / 2.0);

    if (!hasWindows || width < NarrowestWithWindows)
        return {WallSurface::Blank, 1, floors};
    if (width < NarrowestWide)
        return {WallSurface::Narrow, 1, floors};
    // Rounds to the nearest number of bays: a width of 11 gets one, 12 gets two and 20 gets three.
    return {WallSurface::Wide, FloorToInt((width + BayWidth / 2) / BayWidth), floors};
}

class WallBuilder {
public:
    /// The part of a wall between two heights.
    void Add(const Wall& wall, const Cladding& cladding, float bottom = -Infinity, float top = Infinity) {
        // The pictures hold several floors. Starting each wall at another keeps lit windows from forming a pattern.
        constexpr std::size_t StartingFloors = 16;
        // Taken from the wall's first point, so both parts of a split wall get the same start.
        const Vec2 start(0, Vec3Hash()(wall.points[0]) % StartingFloors);

        // With two bays and ten floors, a quarter of the width becomes 2 units and half of the
        // height 10: one unit for each bay and floor.
        const Vec2 scale = WallsPerTexture * Vec2(cladding.bays, cladding.floors);
        for (std::size_t i = 0; i < wall.points.size(); ++i) {
            // Points beyond the limits are moved onto them but keep their texture coordinates.
            // Each part therefore shows exactly the floors of its own cladding, however tall it
            // is.
            const Vec3 point = wall.points[i];
            AddVertex(cladding.surface, WithY(point, Clamp(point.y, bottom, top)), start + wall.uvs[i] * scale);
        }
    }

    void AddWithBase(const Wall& wall, const Cladding& cladding, float baseTop) {
        const Bounds bounds = Bounds::Of(wall.points);
        if (bounds.min.y >= baseTop)
            return Add(wall, cladding);
        if (bounds.max.y <= baseTop)
            return Add(wall, {BaseOf(cladding.surface), cladding.bays, cladding.floors});

        // A wall from 0 to 30 with 10 floors and a base top of 12 gets 4 base floors below and the
        // other 6 above.
        const int baseFloors = RoundToInt((baseTop - bounds.min.y) / BaseFloorHeight);
        Add(wall, {BaseOf(cladding.surface), cladding.bays, baseFloors}, -Infinity, baseTop);
        Add(wall, {cladding.surface, cladding.bays, cladding.floors - baseFloors}, baseTop);
    }

    void AddRoof(std::span<const Vec3> points) {
        for (Vec3 point : points)
            AddVertex(WallSurface::Roof, point, {});
    }

    Mesh Finish() && {
        Mesh mesh(std::move(positions), std::move(triangles.front()), std::move(uvs));
        // Surfaces without triangles are passed on too, so a sub-mesh's place stays equal to its
        // surface's value.
        for (const Indices& surface : std::span(triangles).subspan(1))
            mesh.AddSubMesh(surface);
        mesh.RecalculateNormals();
        return mesh;
    }

private:
    void AddVertex(WallSurface surface, Vec3 position, Vec2 uv) {
        // The index is taken before the position is added. Each corner gets a vertex of its own,
        // so faces share none.
        triangles[std::size_t(surface)].push_back(std::uint32_t(positions.size()));
        positions.push_back(position);
        uvs.push_back(uv);
    }

    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::array<Indices, WallSurfaceCount> triangles;
};

void AddPolygon(WallBuilder& builder, const Facade& facade, const FacadePolygon& polygon, bool withBase) {
    const auto points = polygon.Slice(facade.mesh.Positions()), normals = polygon.Slice(facade.mesh.Normals());
    // Only the polygon's bottom decides. One that starts at 6 gets a base up to 18, and one that
    // starts at 13 gets none.
    const bool nearGround = polygon.bounds.min.y <= BaseHeight;

    for (std::size_t first = 0, size = 0; first < points.size(); first += size) {
        const Vec3 normal = normals[first];
        // Steps by the same face sizes by which the facade's texture coordinates were laid out, so
        // each wall gets its own six.
        size = std::min(UVHelper::FaceSize(normal), points.size() - first);
        const Wall wall{points.subspan(first, size), polygon.Slice(facade.mesh.Uvs()).subspan(first, size)};
        // Upright faces of a roof polygon count as roof too, and so does any face that leans.
        if (polygon.isRoof || std::abs(normal.y) > UprightTolerance) {
            builder.AddRoof(wall.points);
            continue;
        }

        const bool hasWindows = UVHelper::IsLivingRoomWall(normal, polygon.livingRoomDirs);
        const Cladding cladding = CladdingOf(wall, hasWindows, facade.floorHeight);
        if (withBase && nearGround)
            builder.AddWithBase(wall, cladding, polygon.bounds.min.y + BaseHeight);
        else
            builder.Add(wall, cladding);
    }
}

}  // namespace

Mesh BuildWalls(const Facade& facade, bool withBase) {
    WallBuilder builder;
    for (const FacadePolygon& polygon : facade.polygons)
        AddPolygon(builder, facade, polygon, withBase);
    return std::move(builder).Finish();
}

}  // namespace plinth::danji
