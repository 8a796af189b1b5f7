#pragma once

#include "data/records/WindowPoint.h"

#include <vector>

namespace plinth::inline data {

/// The ground plan of one level of a room type, in model units.
struct DanjiHoModelData {
    /// A piece of furniture, a window or a door.
    struct FurnitureData {
        std::string name;
        Vec3 position{0};
        Vec3 rotation{0};  ///< Euler angles in degrees.
        Vec3 scale{0};
        int type = 0;
    };

    /// A wall, floor or ceiling, as sent: `triangles` may name vertices that do not exist.
    struct MeshData {
        std::string name;
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        std::vector<Vec2> uv;
    };

    int DanjiId = 0;
    int RoomTypeId = 0;
    int Level = 0;
    std::vector<FurnitureData> Furnitures;
    std::vector<MeshData> WallAndFloors;
    std::vector<WindowPoint> WindowPoints;
};

}  // namespace plinth::inline data
