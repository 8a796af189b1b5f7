#pragma once

#include "data/records/DanjiDongData.h"
#include "data/records/DanjiDongHoData.h"
#include "data/records/WindowPoint.h"
#include "engine/geometry/Mesh.h"

#include <functional>

namespace plinth::danji {

/// One polygon of a building: the roofs of a room type, or the walls of one of its lines.
struct FacadePolygon {
    std::size_t firstVertex = 0, vertexCount = 0;
    Bounds bounds;
    int roomTypeId = 0;
    bool isRoof = false;
    /// Walls that look along or against one of these have windows.
    std::vector<Vec3> livingRoomDirs;

    /// Its share of a channel of the building's mesh.
    template <class T>
    std::span<const T> Slice(const std::vector<T>& channel) const {
        return std::span(channel).subspan(firstVertex, vertexCount);
    }
};

/// The outside of a building as its data gives it, in its own coordinates. All that draws it is made from this.
struct Facade {
    /// A triangle list with the coordinates of `UVHelper::CreateUVForDong`.
    Mesh mesh;
    std::vector<FacadePolygon> polygons;
    float floorHeight = 0;
};

/// The window points of a room type's interior, in the plan's own coordinates; empty when none is known.
using RoomTypeWindows = std::function<std::vector<WindowPoint>(int roomTypeId)>;

Facade BuildFacade(const DanjiDongData& dong, const DanjiDongHoData& units, const RoomTypeWindows& windows = {});

/// The facade pushed a little outwards, with a texture's height to each floor. Vertices keep their order; the first
/// sub-mesh has the walls and the second the roofs.
Mesh BuildTintShell(const Facade& facade);

/// Of the first unit; 3 m when that tells nothing.
float FloorHeightOf(const DanjiBuildingData& building);
/// The lowest point of any unit; 0 without units.
float BottomHeightOf(const DanjiBuildingData& building);
/// The corners on which the building stands, at its ground height.
std::vector<Vec3> BoundPointsOf(const DanjiBuildingData& building, float groundHeight);
/// Where the living rooms of a room type look out in the building: each living-room window of its plan, turned and
/// mirrored as each distinct placement turns it. A plan without one looks out along its own forward.
std::vector<Vec3> LivingRoomDirections(const DanjiDongHoData& units, int roomTypeId,
                                       std::span<const WindowPoint> windows);

}  // namespace plinth::danji
