/*
 * Keeps a renderer's materials and works out where its mesh stands in the world. `CurrentPose`
 * rebuilds its cached pose, under a new revision, only when the mesh, its version, its shape or
 * the placement has changed. Materials stay shared until `OwnMaterial` swaps a slot's for a clone.
 * Only while enabled is the renderer listed in the `RenderScene` service.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {
namespace {

/// One missing material should not cost the whole model.
MaterialPtr ReadMaterialOrNull(const FieldValue& from) {
    try {
        return from.As<MaterialPtr>();
    } catch (const AssetError& error) {
        Log::ErrorOnce(error.what());
        return nullptr;
    }
}

}  // namespace

void Renderer::SetMaterial(MaterialPtr material) {
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

Material& Renderer::OwnMaterial(std::size_t slot) {
    if (slot >= materials.size() || !materials[slot])
        throw MissingReference(fmt::format("{} has no material {}", Object().Path(), slot));

    ownMaterials.resize(materials.size());
    // A slot given another material since its last clone no longer matches `ownMaterials`, so it
    // is cloned again; otherwise the earlier copy is returned.
    if (ownMaterials[slot] != materials[slot])
        ownMaterials[slot] = materials[slot] = materials[slot]->Clone();
    return *materials[slot];
}

std::vector<MaterialPtr> Renderer::InstanceMaterials() {
    std::vector<MaterialPtr> own;
    own.reserve(materials.size());
    for (std::size_t slot = 0; slot < materials.size(); ++slot)
        if (materials[slot]) {
            Material& material = OwnMaterial(slot);
            material.name = Material::InstanceName(material.name);
            own.push_back(materials[slot]);
        }
    return own;
}

const Renderer::Pose& Renderer::CurrentPose() const {
    static std::uint64_t lastRevision = 0;

    const Mesh* mesh = CurrentMesh();
    const std::uint64_t version = mesh ? mesh->Version() : 0;
    // Asked even when `moved` is set, and before `MeshToWorld`: a skinned renderer finds its
    // animator here, and refreshes the joints and bounds read below.
    const bool bent = bends && Bend();
    if (!moved && !bent && mesh == pose.mesh && version == meshVersion)
        return pose;

    const Mat4 matrix = MeshToWorld();
    // glm stores columns, so the transpose makes the rows addressable; the fourth, (0, 0, 0, 1),
    // is dropped.
    const Mat4 rows = glm::transpose(matrix);
    pose.mesh = mesh;
    pose.rows = {rows[0], rows[1], rows[2]};
    pose.joints = bends ? Joints() : std::span<const Vec4>();
    pose.bounds = (!mesh ? Bounds{} : pose.joints.empty() ? mesh->LocalBounds() : BentBounds()).Transformed(matrix);
    pose.parts.clear();
    if (mesh && pose.joints.empty() && mesh->SubMeshes().size() > 1) {
        for (const SubMesh& subMesh : mesh->SubMeshes())
            pose.parts.push_back(subMesh.bounds.Transformed(matrix));
    }
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles.
    pose.mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    pose.finite = IsFinite(pose.bounds.min) && IsFinite(pose.bounds.max);
    pose.revision = ++lastRevision;

    meshVersion = version;
    moved = false;
    return pose;
}

void Renderer::Describe(Fields& fields) {
    fields.CopyOnly(materials);
    // A material that cannot be read still takes its slot, as null, so that later ones stay with
    // their sub-meshes.
    fields.ReadOnly("materials", [this](const FieldValue& from) {
        materials.clear();
        for (const FieldValue& element : from.Elements())
            materials.push_back(ReadMaterialOrNull(element));
    });
    fields("shadowMode", shadowMode);
    fields("receiveShadows", receiveShadows);
    fields("reflective", reflective);
}

void Renderer::OnEnable() {
    Service<RenderScene>().renderers.Add(*this);
}

void Renderer::OnDisable() {
    Service<RenderScene>().renderers.Remove(*this);
}

}  // namespace plinth::inline engine
