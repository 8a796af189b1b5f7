/*
 * Turns an animator's bone matrices into the joint rows and bounds of a skinned mesh.
 * `Renderer::CurrentPose` calls `Bend` first, which finds the animator, matches joints to bones
 * when the mesh or skeleton has changed, and refills `rows` and `bounds`; `MeshToWorld`, `Joints`
 * and `BentBounds` then read what it left. These members are mutable because all of this happens
 * in const calls.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/geometry/Skeleton.h"

namespace plinth::inline engine {
namespace {

// The fourth row of a joint's matrix is (0, 0, 0, 1), so it is not stored.
constexpr std::size_t RowsPerJoint = 3;

/// Around the vertices that each joint moves, in that joint's space; it is the same in every pose.
struct JointBoxes : MeshCache {
    std::vector<std::optional<Bounds>> boxes;
    std::uint64_t version = 0;

    // Needs a mesh with a skin. The boxes are cached on the mesh, so the vertices are walked once
    // per mesh version rather than once per pose.
    void Update(const Mesh& mesh) {
        if (version == mesh.Version())
            return;
        version = mesh.Version();
        const Skin& skin = *mesh.GetSkin();
        boxes.assign(skin.bones.size(), std::nullopt);
        for (std::size_t v = 0; v < mesh.VertexCount(); ++v) {
            const JointWeights& bound = mesh.Weights()[v];
            for (int i = 0; i < 4; ++i) {
                // An unused influence must not stretch the box of the joint that it happens to
                // name.
                if (bound.weights[i] <= 0)
                    continue;
                const std::uint16_t joint = bound.joints[i];
                const Vec3 point = MultiplyPoint(skin.inverseBinds[joint], mesh.Positions()[v]);
                if (boxes[joint])
                    boxes[joint]->Encapsulate(point);
                else
                    boxes[joint] = Bounds{point, point};
            }
        }
    }
};

// An animator without a skeleton is passed over, and the search goes on upwards.
Ref<Animator> FindAnimator(SceneObject& object) {
    for (Ref<SceneObject> at = object; at; at = at->Parent())
        if (Ref<Animator> animator = at->GetComponent<Animator>(); animator && animator->GetSkeleton())
            return animator;
    return {};
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

void SkinnedMeshRenderer::OnEnable() {
    Renderer::OnEnable();
    // The object may have a different animator above it by now, so the next `Bend` searches again.
    animator = nullptr;
}

Mat4 SkinnedMeshRenderer::MeshToWorld() const {
    const Animator* posing = animator.Get();
    // Bone matrices lead to the space of the animator's object, so a posed mesh is placed by that
    // object and not by its own.
    return posing && mesh && mesh->GetSkin() ? posing->Object().LocalToWorld() : Object().LocalToWorld();
}

std::span<const Vec4> SkinnedMeshRenderer::Joints() const {
    return mesh && mesh->GetSkin() ? std::span<const Vec4>(rows) : std::span<const Vec4>();
}

void SkinnedMeshRenderer::Bind(const Animator* posing) const {
    boundMesh = mesh.get();
    boundSkeleton = posing ? posing->GetSkeleton() : nullptr;
    rows.assign(MaxJoints * RowsPerJoint, Vec4(0));
    boneOfJoint.clear();

    const Skin* skin = mesh ? mesh->GetSkin().get() : nullptr;
    if (!skin)
        return;
    for (std::size_t joint = 0; joint < skin->bones.size(); ++joint) {
        // A skin without names indexes the skeleton's bones directly. An index beyond them becomes
        // -1, which leaves the joint unposed: with 20 bones, 25 gives -1.
        const int bone = !boundSkeleton        ? -1
                         : skin->names.empty() ? int(skin->bones[joint])
                                               : boundSkeleton->FindBone(skin->names[joint]);
        boneOfJoint.push_back(boundSkeleton && bone < int(boundSkeleton->bones.size()) ? bone : -1);
    }
}

bool SkinnedMeshRenderer::Bend() const {
    const Skin* skin = mesh ? mesh->GetSkin().get() : nullptr;
    if (!skin)
        return false;

    if (!animator)
        animator = FindAnimator(Object());
    const Animator* posing = animator.Get();
    const Skeleton* skeleton = posing ? posing->GetSkeleton() : nullptr;
    // Compared before `Bind`, which overwrites the remembered mesh and skeleton.
    const bool rebound = mesh.get() != boundMesh || skeleton != boundSkeleton || mesh->Version() != boundVersion;
    if (rebound) {
        Bind(posing);
        boundVersion = mesh->Version();
    }
    const std::uint64_t version = posing ? posing->PoseVersion() : 0;
    if (!rebound && version == poseVersion)
        return false;
    poseVersion = version;

    JointBoxes& boxes = mesh->Cache<JointBoxes>();
    boxes.Update(*mesh);
    const std::span<const Mat4> bones = posing ? posing->BoneMatrices() : std::span<const Mat4>();
    std::optional<Bounds> bent;
    for (std::size_t joint = 0; joint < skin->bones.size(); ++joint) {
        const int bone = boneOfJoint[joint];
        const bool posed = bone >= 0 && std::size_t(bone) < bones.size();
        // A vertex goes from the mesh's space to the joint's and on to where the bone now is. An
        // unposed joint leaves it as bound.
        const Mat4 bend = posed ? bones[bone] * skin->inverseBinds[joint] : Mat4(1);
        const Mat4 transposed = glm::transpose(bend);
        for (std::size_t row = 0; row < RowsPerJoint; ++row)
            rows[joint * RowsPerJoint + row] = transposed[row];

        if (const std::optional<Bounds>& box = boxes.boxes[joint]) {
            // The box is in the joint's space, so without a bone the inverse of the inverse bind
            // takes it back to the mesh's, in keeping with the identity above.
            const Bounds moved = box->Transformed(posed ? bones[bone] : glm::inverse(skin->inverseBinds[joint]));
            bent ? bent->Encapsulate(moved) : void(bent = moved);
        }
    }
    // No box at all means that no vertex has a positive weight.
    bounds = bent.value_or(mesh->LocalBounds());
    return true;
}

}  // namespace plinth::inline engine
