/*
 * Stores placement relative to the parent and works out the world placement from it when needed.
 * Setters mark an object and all below it as moved; Place combines the local values with the
 * parent's placement and clears the mark. Mirroring by negative scale is tracked apart from
 * rotation, since a quaternion cannot express it.
 */
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

namespace {

Vec3 Signs(Vec3 scale) {
    return {scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
}

/// A rotation as it looks from outside a mirrored parent. Its own inverse.
Quat Mirrored(Quat q, Vec3 signs) {
    // With signs (-1, 1, 1), x stays and y and z change sign. Doing it twice multiplies each by 1.
    return {q.w, q.x * signs.y * signs.z, q.y * signs.x * signs.z, q.z * signs.x * signs.y};
}

Vec3 Reciprocal(Vec3 scale) {
    // A flattened axis gives 0 instead of infinity, so every point lands at local 0 along it.
    return {scale.x == 0 ? 0 : 1 / scale.x, scale.y == 0 ? 0 : 1 / scale.y, scale.z == 0 ? 0 : 1 / scale.z};
}

Vec3 ScaleAlong(Quat rotation, const Mat4& matrix) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Projecting on the rotated axes keeps the sign that a column's length would lose: unrotated,
    // a first column of (-2, 0, 0) gives -2, not 2.
    return {Dot(axes[0], Vec3(matrix[0])), Dot(axes[1], Vec3(matrix[1])), Dot(axes[2], Vec3(matrix[2]))};
}

}  // namespace

Vec3 SceneObject::LocalEulerAngles() const {
    return anglesAreCurrent ? localAngles : engine::EulerAngles(localRotation);
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value)
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (localRotation == value)
        return;
    localRotation = glm::normalize(value);
    anglesAreCurrent = false;
    MarkMoved();
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(Euler(degrees));
    // Set after the rotation, because SetLocalRotation clears `anglesAreCurrent`. LocalEulerAngles
    // then returns these angles rather than others that give the same rotation.
    localAngles = {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
    anglesAreCurrent = true;
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value)
        MarkMoved();
}

Vec3 SceneObject::WorldScale() const {
    return ScaleAlong(Rotation(), LocalToWorld());
}

Mat4 SceneObject::WorldToLocal() const {
    // Undoes the local steps in reverse: position, then rotation, then scale.
    const Mat4 fromParent =
        TRS({}, {}, Reciprocal(localScale)) * glm::mat4_cast(Inverse(localRotation)) * TRS(-localPosition);
    // The topmost object's own placement is left out, as if it were the identity.
    return parent && parent->parent ? fromParent * parent->WorldToLocal() : fromParent;
}

// Step by step rather than through `WorldToLocal`, which loses precision far from the origin.
Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    if (parent)
        point = parent->InverseTransformPoint(point);
    // At position (1, 0, 0), unrotated and with scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    return Inverse(localRotation) * (point - localPosition) * Reciprocal(localScale);
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    // Solves the rotation formula in Place for the local value; Mirrored undoes itself, so it
    // serves both ways.
    SetLocalRotation(parent ? Mirrored(Inverse(parent->Rotation()) * value, parent->Placed().mirror) : value);
}

void SceneObject::Place() const {
    placement = {TRS(localPosition, localRotation, localScale), localRotation, Signs(localScale)};
    if (parent) {
        const WorldPlacement& above = parent->Placed();
        placement = {above.matrix * placement.matrix, above.rotation * Mirrored(localRotation, above.mirror),
                     above.mirror * placement.mirror};
    }
    moved = false;
}

// Below an object that is marked, all are: reading a placement unmarks only the objects above it.
void SceneObject::MarkMoved() {
    // Stopping here also keeps OnMoved from being called again before the placement is read.
    if (std::exchange(moved, true))
        return;
    for (const auto& child : children)
        child->MarkMoved();
    Notify(&Component::OnMoved);
}

/// Sets the local values that give `wanted` under the present parent.
void SceneObject::Reexpress(const WorldPlacement& wanted) {
    // Scale comes last, since it is measured along the local rotation set just before. There must
    // be a parent.
    SetPosition(wanted.matrix[3]);
    SetRotation(wanted.rotation);
    SetLocalScale(ScaleAlong(localRotation, parent->WorldToLocal() * wanted.matrix));
}

}  // namespace plinth::inline engine
