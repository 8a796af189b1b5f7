#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

/// Texture coordinates for the triangle lists that buildings come as, one for each vertex. In those lists a level
/// face is three vertices and any other face six; a face that the list cuts short gets what fits.
namespace plinth::danji::UVHelper {

/// Whether a face looks straight up or down.
bool IsLevel(Vec3 normal);
/// The number of vertices of a face with this normal.
std::size_t FaceSize(Vec3 normal);

/// Walls show the bottom left quarter of the texture, and level faces the bottom right.
std::vector<Vec2> CreateUVForAroundBuilding(std::span<const Vec3> normals);

/// Walls show one of three columns of the texture's upper half: for looking along a living room's direction, against
/// it, or across. Level faces get zero. Scaled by (1, 2 x floors), each floor shows the texture's whole height.
std::vector<Vec2> CreateUVForDong(std::span<const Vec3> normals, std::span<const Vec3> livingRoomDirs);

/// Whether a wall looks along or against any of the directions.
bool IsLivingRoomWall(Vec3 normal, std::span<const Vec3> livingRoomDirs);

}  // namespace plinth::danji::UVHelper
