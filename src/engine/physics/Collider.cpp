#include "engine/physics/Collider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/render/MeshRenderer.h"

namespace plinth::inline engine {

Collider::~Collider() {
    Collider::OnDisable();
}

Bounds Collider::WorldBounds() {
    const LocalShape shape = Shape();
    return (shape.mesh ? shape.mesh->LocalBounds() : Bounds{}).Transformed(Object().LocalToWorld() * shape.placement);
}

void Collider::Invalidate() {
    if (IsActiveAndEnabled())
        Service<CollisionWorld>().Update(*this);
}

void Collider::OnEnable() {
    Invalidate();
}

void Collider::OnDisable() {
    if (auto* world = FindService<CollisionWorld>())
        world->Remove(*this);
}

void MeshCollider::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields.CopyOnly(triangles);
}

void MeshCollider::SetMesh(MeshPtr value) {
    mesh = std::move(value);
    triangles = mesh ? CollisionMesh::Of(*mesh) : nullptr;
    Invalidate();
}

Collider::LocalShape MeshCollider::Shape() {
    if (const auto* renderer = mesh ? nullptr : Object().TryGet<MeshRenderer>())
        mesh = renderer->mesh;
    if (mesh && !triangles)
        triangles = CollisionMesh::Of(*mesh);
    return {triangles};
}

void BoxCollider::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

void BoxCollider::SetBox(const Bounds& box) {
    center = box.Center();
    size = box.Size();
    Invalidate();
}

Collider::LocalShape BoxCollider::Shape() {
    static const auto cube = std::make_shared<const CollisionMesh>(BoxMesh());
    return {cube, TRS(center, {}, size), true};
}

void RegisterPhysicsComponents() {
    RegisterContentComponents<MeshCollider, BoxCollider>();
}

}  // namespace plinth::inline engine
