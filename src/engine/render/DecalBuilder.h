#pragma once

#include "engine/geometry/Mesh.h"

namespace plinth::inline engine {

/// Collects the parts of meshes that lie in a unit box and face its +y, as one mesh in the box's space.
class DecalBuilder {
public:
    DecalBuilder(const Mat4& boxToWorld, float maxAngle, float offset);

    bool Reaches(const Bounds& worldBounds) const { return reach.Intersects(worldBounds); }
    void Add(const Mesh& mesh, const Mat4& meshToWorld);
    Mesh Finish();

private:
    struct Corner {
        Vec3 position;
        Vec3 normal;
    };

    bool Faces(Vec3 boxNormal) const;
    std::uint32_t Emit(const Corner& corner);
    void AddClipped(std::vector<Corner> polygon);

    glm::dmat4 worldToBox;
    glm::mat3 normalToWorld;
    Bounds reach;
    Vec3 up;
    float leastFacing;
    float lift;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    Indices triangles;
};

}  // namespace plinth::inline engine
