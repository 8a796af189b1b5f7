/*
 * Describes each kind of collider to the collision world as triangles with a placement, and some
 * also as an exact solid. A setter stores the new values and calls `Invalidate`, which hands an
 * active collider to the world; `Shape` then builds or reuses the mesh. Boxes and spheres share
 * one mesh per kind and differ only in placement, while a capsule keeps its own. A collider
 * belongs to the nearest active `Rigidbody` at or above its object, which `BodyOf` finds.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/render/MeshRenderer.h"

namespace plinth::inline engine {
namespace {

// Enough that a tap ray lands within a few millimetres of the true surface of a body-sized ball.
constexpr int RoundSides = 32, RingsPerEnd = 8;

/// The surface of the points within `radius` of the segment from -`halfLength` to `halfLength` along y.
Mesh RoundMesh(float radius, float halfLength) {
    std::vector<std::pair<float, float>> rings;  // Heights and radii, from the top.
    for (float end : {1.f, -1.f}) {
        for (int i = 0; i <= RingsPerEnd; ++i) {
            // The angle grows from the pole to the rim at the upper end and shrinks back at the
            // lower one, so the rings run from top to bottom. With radius 1 and half length 0.5
            // the heights go from 1.5 to 0.5, then from -0.5 to -1.5.
            const float fromPole = float(end > 0 ? i : RingsPerEnd - i) / RingsPerEnd * Pi / 2;
            rings.emplace_back(end * (halfLength + radius * std::cos(fromPole)), radius * std::sin(fromPole));
        }
    }

    std::vector<Vec3> points;
    const auto at = [&](std::size_t ring, int side) {
        const float turn = float(side) / RoundSides * 2 * Pi;
        return Vec3(rings[ring].second * std::cos(turn), rings[ring].first, rings[ring].second * std::sin(turn));
    };
    // The band between the two ends' rims forms the straight wall of a capsule.
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        // Clamped to the segment below, this height gives the point on the axis that the band
        // faces away from, which holds for the caps and the wall alike.
        const float middle = (rings[ring].first + rings[ring + 1].first) / 2;
        for (int side = 0; side < RoundSides; ++side) {
            const Vec3 quad[] = {at(ring, side), at(ring, side + 1), at(ring + 1, side + 1), at(ring + 1, side)};
            for (auto [i, j, k] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
                const Vec3 normal = Cross(quad[j] - quad[i], quad[k] - quad[i]);
                // At a pole two corners of the quad coincide, so one of its triangles has no area
                // and no direction to test.
                if (Length(normal) == 0)
                    continue;
                // A front face turns clockwise towards the viewer, so its cross product points out.
                const Vec3 outwards = quad[i] - Vec3(0, std::clamp(middle, -halfLength, halfLength), 0);
                if (Dot(normal, outwards) > 0)
                    points.insert(points.end(), {quad[i], quad[j], quad[k]});
                else
                    points.insert(points.end(), {quad[i], quad[k], quad[j]});
            }
        }
    }
    return Mesh::FromTriangleList(std::move(points));
}

/// The longest of the matrix's columns among those given.
float LargestScale(const Mat4& matrix, std::initializer_list<int> columns) {
    float largest = 0;
    for (int column : columns)
        largest = std::max(largest, Length(Vec3(matrix[column])));
    return largest;
}

DVec3 PointOf(const Mat4& matrix, Vec3 local) {
    return DVec3(MultiplyPoint(matrix, local));
}

}  // namespace

Collider::~Collider() {
    // Takes the collider out of the world before its memory goes. The call is qualified because
    // the derived parts are already destroyed.
    Collider::OnDisable();
}

void Collider::Describe(Fields& fields) {
    fields("isTrigger", trigger);
}

void Collider::SetTrigger(bool value) {
    trigger = value;
    Invalidate();
}

Solid Collider::WorldSolid(const LocalShape& shape, const Mat4& shapeToWorld) const {
    // Of the shapes in this file that use this version, `BoxCollider` alone sets `filled`; a mesh
    // gets an empty solid.
    if (!shape.filled || !shape.mesh)
        return {};
    const Bounds local = shape.mesh->LocalBounds();
    const glm::dmat3 axes{glm::mat3(shapeToWorld)};
    const DVec3 half(local.Extents());
    // Each column of the matrix, times the half extent, is one half edge of the box, so turns and
    // uneven scales carry over. A half extent of 0.5 under a scale of 2 gives a half edge of 1.
    return Solid::Box(PointOf(shapeToWorld, local.Center()), {axes[0] * half.x, axes[1] * half.y, axes[2] * half.z});
}

Bounds Collider::WorldBounds() {
    const LocalShape shape = Shape();
    // The placement applies first, then the object's own transform. These are the bounds of a
    // transformed box, so a turned shape may fill them loosely.
    return (shape.mesh ? shape.mesh->LocalBounds() : Bounds{}).Transformed(Object().LocalToWorld() * shape.placement);
}

void Collider::Invalidate() {
    // Changes made while inactive aren't lost: `OnEnable` comes through here and registers the
    // collider as it is by then.
    if (IsActiveAndEnabled())
        Service<CollisionWorld>().Update(*this);
}

void Collider::OnEnable() {
    Invalidate();
}

void Collider::OnDisable() {
    // A collider can outlive the world, so it is looked up and may be missing.
    if (auto* world = FindService<CollisionWorld>())
        world->Remove(*this);
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", mesh);
    fields.CopyOnly(triangles);
}

void MeshCollider::SetMesh(MeshPtr value) {
    mesh = std::move(value);
    // Replaced together with the mesh, as `Shape` builds triangles just when there are none and
    // would go on using the old ones.
    triangles = mesh ? CollisionMesh::Of(*mesh) : nullptr;
    Invalidate();
}

Collider::LocalShape MeshCollider::Shape() {
    // Without a mesh of its own the collider adopts the renderer's and keeps it, so a later change
    // to the renderer doesn't reach it.
    if (const auto* renderer = mesh ? nullptr : Object().TryGet<MeshRenderer>())
        mesh = renderer->mesh;
    if (mesh && !triangles)
        triangles = CollisionMesh::Of(*mesh);
    return {triangles};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    // Either one given makes the box the template's; the other keeps its default.
    fields.ReadOnly("center", [this](const FieldValue& value) {
        Read(value, center);
        set = true;
    });
    fields.ReadOnly("size", [this](const FieldValue& value) {
        Read(value, size);
        set = true;
    });
    fields.CopyOnly(center);
    fields.CopyOnly(size);
    fields.CopyOnly(set);
}

Bounds BoxCollider::Box() const {
    // Until the box is set it follows the renderer's mesh. Asking doesn't fix it, whereas `Shape`
    // does.
    return MeshBox().value_or(Bounds::FromCenter(center, size));
}

void BoxCollider::SetBox(const Bounds& box) {
    center = box.Center();
    size = box.Size();
    set = true;
    Invalidate();
}

std::optional<Bounds> BoxCollider::MeshBox() const {
    // Once `set` is true there is no mesh box, and `center` and `size` decide.
    const auto* renderer = set ? nullptr : Object().TryGet<MeshRenderer>();
    return renderer && renderer->mesh ? std::optional(renderer->mesh->LocalBounds()) : std::nullopt;
}

void BoxCollider::Fit() {
    // Does nothing to a box that is already set or has no mesh to fit.
    if (const std::optional<Bounds> box = MeshBox())
        SetBox(*box);
}

Collider::LocalShape BoxCollider::Shape() {
    // The world is asking for the shape already, so it needs no word of the change.
    if (const std::optional<Bounds> box = MeshBox()) {
        center = box->Center();
        size = box->Size();
        set = true;
    }
    // All boxes share this cube. The size goes into the placement as a scale, so resizing builds
    // no triangles.
    static const auto cube = std::make_shared<const CollisionMesh>(BoxMesh());
    return {cube, TRS(center, {}, size), true};
}

void SphereCollider::Construct(Vec3 newCenter, float newRadius, bool isTrigger) {
    Set(newCenter, newRadius);
    SetTrigger(isTrigger);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("radius", radius);
}

void SphereCollider::Set(Vec3 newCenter, float newRadius) {
    center = newCenter;
    radius = newRadius;
    Invalidate();
}

Collider::LocalShape SphereCollider::Shape() {
    static const auto ball = std::make_shared<const CollisionMesh>(RoundMesh(1, 0));
    // The shared ball has radius 1, so the scale is the radius itself; a negative one counts as 0.
    return {ball, TRS(center, {}, Vec3(std::max(radius, 0.f)))};
}

Solid SphereCollider::WorldSolid(const LocalShape&, const Mat4& shapeToWorld) const {
    const DVec3 middle = PointOf(shapeToWorld, {});
    // A capsule whose ends coincide is a ball. The placement already scales by the radius, so the
    // longest column is the world radius: 0.5 under scales of 1, 2, 1 gives 1.
    return Solid::Capsule(middle, middle, LargestScale(shapeToWorld, {0, 1, 2}));
}

void CapsuleCollider::Construct(const CapsuleShape& shape, bool isTrigger) {
    SetCapsule(shape);
    SetTrigger(isTrigger);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", capsule.center);
    fields("radius", capsule.radius);
    fields("height", capsule.height);
    fields("axis", capsule.axis);
    fields.CopyOnly(mesh);
    fields.CopyOnly(meshShape);
}

void CapsuleCollider::SetCapsule(const CapsuleShape& value) {
    capsule = value;
    Invalidate();
}

Collider::LocalShape CapsuleCollider::Shape() {
    // The height includes both caps: height 2 with radius 0.5 leaves a half length of 0.5. A
    // height below twice the radius gives a ball.
    const float radius = std::max(capsule.radius, 0.f), halfLength = std::max(capsule.height / 2 - radius, 0.f);
    // A new centre or axis changes just the placement. Radius and length need a new mesh, since
    // stretching a shared one would distort the caps.
    if (!mesh || meshShape != std::pair(radius, halfLength)) {
        mesh = std::make_shared<const CollisionMesh>(RoundMesh(radius, halfLength));
        meshShape = {radius, halfLength};
    }
    // The mesh lies along y.
    static const Quat turns[] = {glm::angleAxis(-Pi / 2, axis::Forward), {}, glm::angleAxis(Pi / 2, axis::Right)};
    // The axis is the index, so the turns must stay in the order of its values.
    return {mesh, TRS(capsule.center, turns[int(capsule.axis)], Vec3(1))};
}

Solid CapsuleCollider::WorldSolid(const LocalShape&, const Mat4& shapeToWorld) const {
    // `Shape` fills in `meshShape`, so it must have run since the capsule last changed.
    const float halfLength = meshShape.second;
    // A scale along y moves the ends apart, and the sideways columns alone widen the radius. With
    // radius and half length 0.5, a y scale of 2 puts the ends 1 from the centre and leaves the
    // radius at 0.5.
    return Solid::Capsule(PointOf(shapeToWorld, {0, -halfLength, 0}), PointOf(shapeToWorld, {0, halfLength, 0}),
                          meshShape.first * LargestScale(shapeToWorld, {0, 2}));
}

void Rigidbody::Regroup() {
    auto* world = FindService<CollisionWorld>();
    if (!world)
        return;
    // A change to this body can change what `BodyOf` answers for the colliders beneath it, so the
    // active ones are handed to the world again.
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) {
        if (collider->IsActiveAndEnabled())
            world->Update(*collider);
    }
}

Rigidbody* BodyOf(const Collider& collider) {
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent().Get()) {
        // An inactive body is passed over, so one further up can claim the collider. Without any
        // the result is null.
        if (auto* body = object->TryGet<Rigidbody>(); body && body->IsActiveAndEnabled())
            return body;
    }
    return nullptr;
}

void RegisterPhysicsComponents() {
    RegisterContentComponents<MeshCollider, BoxCollider, SphereCollider, CapsuleCollider, Rigidbody>();
}

}  // namespace plinth::inline engine
