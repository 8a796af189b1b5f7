/*
 * Turns a building's records into one triangle list with a vertex range for each polygon, and
 * derives heights, ground corners and a tint shell from the same data. BuildFacade appends the
 * polygons in order, asks LivingRoomDirections once for each room type, and maps the texture last,
 * from the normals of the finished mesh. Code that slices the mesh relies on those ranges
 * following each other without gaps and holding whole triangles.
 */
#include "danji/buildings/geometry/Facade.h"

#include "danji/buildings/geometry/TriangleList.h"
#include "danji/buildings/geometry/UVHelper.h"
#include "engine/math/Rotation.h"
#include "framework/util/VectorExt.h"

#include <algorithm>
#include <unordered_set>

namespace plinth::danji {
namespace {

constexpr float DefaultFloorHeight = 3;
/// Far enough for the depth buffer to tell the shell from the wall across a whole complex.
constexpr float ShellOffset = 0.1f;
// A placement with about this angle takes its turn from its unit's `향` instead.
constexpr float AngleFromFacing = -1;

std::vector<Vec2> FacadeUvs(const Facade& facade) {
    std::vector<Vec2> uvs;
    // The polygons cover the vertex list in order, so joining their parts gives each vertex its
    // own coordinate.
    for (const FacadePolygon& polygon : facade.polygons) {
        const auto part = UVHelper::CreateUVForDong(polygon.Slice(facade.mesh.Normals()), polygon.livingRoomDirs);
        uvs.insert(uvs.end(), part.begin(), part.end());
    }
    return uvs;
}

}  // namespace

Facade BuildFacade(const DanjiDongData& dong, const DanjiDongHoData& units, const RoomTypeWindows& windows) {
    Facade facade{.floorHeight = FloorHeightOf(units.building)};
    std::vector<Vec3> points;
    for (const DanjiRoomTypeData& type : dong.roomTypes) {
        const int id = type.meta.룸타입id;
        const std::vector<Vec3> directions =
            LivingRoomDirections(units, id, windows ? windows(id) : std::vector<WindowPoint>());
        for (const Polygon& polygon : type.Coordinates) {
            // Whole triangles keep each polygon's first vertex at a multiple of three. Stray
            // points would shift all triangles after them.
            const auto triangles = WholeTriangles(polygon);
            // Compared by address, so the loop must bind `polygon` by reference. Type 0 has no
            // roof polygon.
            const bool isRoof = id != 0 && &polygon == &type.Coordinates.front();
            facade.polygons.push_back({points.size(), triangles.size(), Bounds::Of(triangles), id, isRoof, directions});
            points.insert(points.end(), triangles.begin(), triangles.end());
        }
    }

    facade.mesh = Mesh::FromTriangleList(std::move(points));
    facade.mesh.SetUvs(FacadeUvs(facade));
    return facade;
}

Mesh BuildTintShell(const Facade& facade) {
    std::vector<Vec3> positions = facade.mesh.Positions();
    std::vector<Vec2> uvs = facade.mesh.Uvs();
    Indices walls, roofs;
    for (const FacadePolygon& polygon : facade.polygons) {
        // At least one floor, or a low polygon would have its coordinates multiplied by zero. A 30
        // m wall with 3 m floors turns 0.5 to 1 into 10 to 20, which is ten texture heights.
        const int floors = std::max(RoundToInt(polygon.bounds.Size().y / facade.floorHeight), 1);
        for (std::uint32_t i : SequentialIndices(polygon.vertexCount, polygon.firstVertex)) {
            positions[i] += facade.mesh.Normals()[i] * ShellOffset;
            uvs[i].y *= 2 * float(floors);
            (polygon.isRoof || UVHelper::IsLevel(facade.mesh.Normals()[i]) ? roofs : walls).push_back(i);
        }
    }

    Mesh shell(std::move(positions), std::move(walls), std::move(uvs));
    shell.AddSubMesh(roofs);
    return shell;
}

float FloorHeightOf(const DanjiBuildingData& building) {
    if (building.hos.empty())
        return DefaultFloorHeight;

    const DanjiHoMeta& first = building.hos.front().meta;
    // A count of zero gives infinity or NaN, and the test below turns both into the default. What
    // BuildTintShell divides by is therefore positive.
    const float height = first.높이 / float(first.층갯수);
    return height > 0 && std::isfinite(height) ? height : DefaultFloorHeight;
}

float BottomHeightOf(const DanjiBuildingData& building) {
    // LowestHeight is infinite for a unit without points, so such a unit does not affect the
    // minimum.
    float lowest = Infinity;
    for (const DanjiHoData& ho : building.hos)
        lowest = std::min(lowest, LowestHeight(ho.Coordinates));
    return lowest == Infinity ? 0 : lowest;
}

std::vector<Vec3> BoundPointsOf(const DanjiBuildingData& building, float groundHeight) {
    std::vector<Vec3> points;
    // Shared by both passes, so a corner that the second one rounds onto a point of the first is
    // kept once.
    std::unordered_set<Vec3, Vec3Hash> seen;
    const auto addAt = [&](float height, auto place) {
        for (const DanjiHoData& ho : building.hos) {
            for (Vec3 point : ho.Coordinates) {
                if (Approximately(point.y, height) && seen.insert(place(point)).second)
                    points.push_back(place(point));
            }
        }
    };

    const float bottom = BottomHeightOf(building);
    addAt(bottom + groundHeight, std::identity());
    // Corners at the very bottom are lifted by the ground height and snapped to whole units: x 4.6
    // and z 7.2 become 5 and 7.
    addAt(bottom, [&](Vec3 point) { return Vec3(RoundToInt(point.x), point.y + groundHeight, RoundToInt(point.z)); });
    return points;
}

std::vector<Vec3> LivingRoomDirections(const DanjiDongHoData& units, int roomTypeId,
                                       std::span<const WindowPoint> windows) {
    std::vector<const DanjiHoData*> ofType;
    for (const DanjiHoData& ho : units.building.hos) {
        if (ho.meta.룸타입id == roomTypeId)
            ofType.push_back(&ho);
    }

    std::vector<Vec3> outward;
    for (const WindowPoint& window : windows)
        if (window.IsLivingRoom)
            outward.push_back(window.OutDir());
    // Also keeps `outward.back()` below valid.
    if (outward.empty())
        outward.push_back(axis::Forward);

    struct Turn {
        float angle;
        Vec3 scale;
        bool operator==(const Turn&) const = default;
    };
    std::vector<Turn> turns;
    const HoIndex index(units.building);
    for (const DanjiHoTransformData* placement : DanjiHoTransformData::Match(units.transforms, ofType)) {
        // When no unit is found, the placement's own angle stands. With `향` at 180 and the window
        // 90 degrees from forward, the turn is 90.
        const DanjiHoData* ho = Approximately(placement->Angle, AngleFromFacing) ? index.FindHo(*placement) : nullptr;
        // The last living room decides, as a plan is turned once however many it has.
        const float angle = ho ? ho->meta.향 - SignedAngle(axis::Forward, outward.back(), axis::Up) : placement->Angle;
        const Turn turn{angle, {placement->FlipX ? -1.f : 1.f, 1, placement->FlipZ ? -1.f : 1.f}};
        if (std::ranges::find(turns, turn) == turns.end())
            turns.push_back(turn);
    }

    // Each direction is mirrored in the plan's own axes before it is turned; the other order would
    // give different results. Two turns and three windows make six directions. Without a placement
    // there are none, and no wall counts as a living room's.
    std::vector<Vec3> directions;
    for (const Turn& turn : turns)
        for (const Vec3& direction : outward)
            directions.push_back(Euler(0, turn.angle, 0) * (direction * turn.scale));
    return directions;
}

}  // namespace plinth::danji
