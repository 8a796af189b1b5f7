#include "engine/physics/CollisionWorld.h"

#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

void CollisionWorld::Update(Collider& collider) {
    const auto [entry, isNew] = bodies.try_emplace(&collider);
    if (isNew)
        entry->second = {.collider = collider, .order = nextOrder++};
    changed.insert(&entry->second);
}

void CollisionWorld::Remove(const Collider& collider) {
    const auto entry = bodies.find(&collider);
    if (entry == bodies.end())
        return;

    Unplace(entry->second);
    changed.erase(&entry->second);
    bodies.erase(entry);
}

void CollisionWorld::Refresh() {
    if (changed.empty())
        return;

    for (Body* body : std::exchange(changed, {})) {
        Unplace(*body);
        Place(*body);
    }
    for (BoundsTree<Body>& tree : trees)
        tree.Balance();
}

std::vector<std::shared_ptr<const CollisionMesh>> CollisionWorld::MeshesOn(LayerMask layers) const {
    std::vector<std::shared_ptr<const CollisionMesh>> meshes;
    for (const auto& [collider, body] : bodies) {
        if (body.leaf && layers.Contains(body.layer))
            meshes.push_back(body.shape->SharedMesh());
    }
    return meshes;
}

void CollisionWorld::Place(Body& body) {
    const SceneObject& object = body.collider->Object();
    const Collider::LocalShape local = body.collider->Shape();
    const Mat4 matrix = object.LocalToWorld() * local.placement;
    if (!local.mesh)
        return;

    body.shape.emplace(local.mesh, matrix);
    body.filled = local.filled;
    body.layer = object.Layer();
    if (const Bounds bounds = body.shape->WorldBounds(); IsFinite(bounds.min) && IsFinite(bounds.max))
        body.leaf = trees[body.layer.value].Insert(bounds, body);
}

void CollisionWorld::Unplace(Body& body) {
    if (body.leaf)
        trees[body.layer.value].Remove(std::exchange(body.leaf, nullptr));
}

}  // namespace plinth::inline engine
