#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

/// Whether a renderer casts the sun's shadow, and whether it is seen itself.
enum class ShadowMode { Off, On, ShadowsOnly };
constexpr auto EnumNames(ShadowMode) {
    return std::array{"Off", "On", "ShadowsOnly"};
}

/// Base of the components that draw a mesh. Disable one to hide it.
class Renderer : public Component {
public:
    /// The mesh as it stands in the world.
    struct Pose {
        const Mesh* mesh = nullptr;
        std::array<Vec4, 3> rows;
        Bounds bounds;
        /// Round each sub-mesh, in the world, where the mesh has several and keeps its shape: parts of a large mesh
        /// can then be culled and lit by themselves. Otherwise empty, and `bounds` holds for every sub-mesh.
        std::vector<Bounds> parts;
        bool mirrored = false;
        bool finite = true;
        /// For a skinned mesh, three rows of a matrix for each joint, from the mesh's space to that in which `rows`
        /// place it.
        std::span<const Vec4> joints;
        /// Differs between renderers, and after every change of mesh or placement.
        std::uint64_t revision = 0;

        /// The placement of the mesh in the world, as `rows` hold it.
        Mat4 MeshToWorld() const { return glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1))); }
    };

    /// The first material, shared with whoever else uses it; null if there is none.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// Replaces the first material.
    void SetMaterial(MaterialPtr material);
    /// The material of a slot, replaced on first use by a copy that only this renderer has. Throws if there is none.
    Material& OwnMaterial(std::size_t slot = 0);
    /// `OwnMaterial` of every slot that has one, in slot order, each named as `Material::Instantiate` names a copy.
    std::vector<MaterialPtr> InstanceMaterials();

    /// Always current, also while disabled or inactive. Without a mesh, the object's position.
    Bounds WorldBounds() const { return CurrentPose().bounds; }
    const Pose& CurrentPose() const;
    /// Whether a detail group is showing another level instead, and whether it casts the shadow of another.
    bool IsHiddenByDetail() const { return hiddenByDetail; }
    bool IsShadowlessByDetail() const { return shadowlessByDetail; }

    void Describe(Fields& fields) override;

    /// Slot i draws sub-mesh i. A sub-mesh without a material is not drawn.
    std::vector<MaterialPtr> materials;
    ShadowMode shadowMode = ShadowMode::On;
    bool receiveShadows = true;
    /// Mirrors the picture around it while the reflection feature is active.
    bool reflective = false;

protected:
    /// What to draw; may be null.
    virtual const Mesh* CurrentMesh() const = 0;
    virtual Mat4 MeshToWorld() const { return Object().LocalToWorld(); }
    /// For a renderer that sets `bends`: whether the mesh has changed shape since it was last asked, and then its new
    /// local bounds and joints.
    virtual bool Bend() const { return false; }
    virtual Bounds BentBounds() const { return {}; }
    virtual std::span<const Vec4> Joints() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { moved = true; }

    bool bends = false;

private:
    friend class LodGroup;

    mutable Pose pose;
    mutable std::uint64_t meshVersion = 0;
    mutable bool moved = true;
    bool hiddenByDetail = false;
    bool shadowlessByDetail = false;
    std::vector<MaterialPtr> ownMaterials;
};

}  // namespace plinth::inline engine
