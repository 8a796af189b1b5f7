#pragma once

#include "engine/render/Renderer.h"

namespace plinth::inline engine {

class Animator;
struct Skeleton;

/// Draws a skinned mesh as the skeleton of the nearest animator at or above its object poses it, and where that
/// animator's object is. The joints are bent on the GPU; the bounds follow the pose. Without an animator, or with a
/// rigid mesh, it draws the mesh as it was bound.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() { bends = true; }

    void Describe(Fields& fields) override;

    /// Shared; may be null.
    MeshPtr mesh;

protected:
    void OnEnable() override;

private:
    const Mesh* CurrentMesh() const override { return mesh.get(); }
    Mat4 MeshToWorld() const override;
    bool Bend() const override;
    Bounds BentBounds() const override { return bounds; }
    std::span<const Vec4> Joints() const override;

    /// Matches the skin's joints to the animator's bones, by name when the skeleton comes from another file.
    void Bind(const Animator* animator) const;

    mutable Ref<Animator> animator;
    mutable const Mesh* boundMesh = nullptr;
    mutable const Skeleton* boundSkeleton = nullptr;
    mutable std::vector<int> boneOfJoint;
    mutable std::uint64_t poseVersion = 0;
    mutable std::uint64_t boundVersion = 0;
    mutable std::vector<Vec4> rows;
    mutable Bounds bounds;
};

}  // namespace plinth::inline engine
