#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace plinth::inline engine {
class Material;
class Mesh;
}  // namespace plinth::inline engine

namespace plinth::danji {

/// Texture coordinates for the triangle lists that buildings come as, one for each vertex. In those lists a level
/// face is three vertices and any other face six; a face that the list cuts short gets what fits.
///
/// As a component, it maps a copy of its object's mesh when it is created.
class UVHelper final : public Component {
public:
    /// Whether a face looks straight up or down.
    static bool IsLevel(Vec3 normal);
    /// The number of vertices of a face with this normal.
    static std::size_t FaceSize(Vec3 normal);
    /// Whether a wall looks along or against any of the directions.
    static bool IsLivingRoomWall(Vec3 normal, std::span<const Vec3> livingRoomDirs);

    /// Walls show the bottom left quarter of the texture, and level faces the bottom right.
    static std::vector<Vec2> CreateUVForAroundBuilding(std::span<const Vec3> normals);

    /// Walls show one of three columns of the texture's upper half: for looking along a living room's direction,
    /// against it, or across. Level faces get zero. Scaled by (1, 2 x floors), each floor shows the whole height.
    static std::vector<Vec2> CreateUVForDong(std::span<const Vec3> normals, std::span<const Vec3> livingRoomDirs);

    /// Walls show the bottom left quarter, which `material` is made to repeat by floors. `uv2YOffset` shifts its
    /// gloss map, if it has one.
    static std::vector<Vec2> CreateUVForHo(std::span<const Vec3> normals, float uv2YOffset, int floorCount,
                                           Material& material);

    /// For any mesh: every two triangles show the whole texture.
    static std::vector<Vec2> UnwrapUV(const Mesh& mesh);

    void Describe(Fields& fields) override;
    void UpdateUV();

    float FloorHeight = 3;
    /// The share of the floors, from 0 to 1 and counted from `BaseGround`, that get the dull half of the gloss map.
    float DimmedFloorPercent = 0;
    float BaseGround = 0;
    /// Maps it as a building of the town, and leaves its materials alone.
    bool ForAreaBuilding = false;

private:
    void OnCreate() override { UpdateUV(); }
    int FloorsIn(float height) const;
};

}  // namespace plinth::danji
