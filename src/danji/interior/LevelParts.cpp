/*
 * Builds up the object tree of one level: a pivot, groups under it that appear on demand, and
 * meshes, template copies and colliders inside the groups. Whatever draws passes through
 * `InitRenderer`, and colliders are separate objects without a renderer. Ray queries keep only
 * hits under the pivot, so they see just what has been added so far, and walls must come before
 * steps that probe for them.
 */
#include "danji/interior/LevelParts.h"

#include "engine/physics/Collider.h"

namespace plinth::danji {

LevelParts::LevelParts(SceneObject& level) : pivot(SceneObject::Create("Pivot", level)) {}

SceneObject& LevelParts::Group(ObjectGroup group) {
    // The enumerator's number indexes both the slots and the names, so the two lists in the header
    // must keep the same order.
    Ref<SceneObject>& object = groups[std::size_t(group)];
    if (!object)
        object = SceneObject::Create(EnumNames(group)[std::size_t(group)], pivot);
    return *object;
}

void LevelParts::SetGroupActive(ObjectGroup group, bool active) const {
    // Looks the group up without making it, so switching a group that was never filled does
    // nothing and leaves no empty object.
    if (const Ref<SceneObject>& object = FindGroup(group))
        object->SetActive(active);
}

MeshRenderer& LevelParts::AddMesh(ObjectGroup group, std::string name, MeshPtr mesh, MaterialPtr material,
                                  ShadowMode shadows) {
    SceneObject& object = SceneObject::Create(std::move(name), Group(group));
    auto& renderer = object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    InitRenderer(renderer, shadows);
    return renderer;
}

SceneObject& LevelParts::AddCopy(ObjectGroup group, SceneObject& source, ShadowMode shadows) {
    SceneObject& copy = Instantiate(source, Group(group));
    // Children that are switched off are included, or they would have the wrong layer and shadows
    // when something shows them later.
    for (const Ref<Renderer>& renderer : copy.GetComponentsInChildren<Renderer>(Inactive::Include))
        InitRenderer(*renderer, shadows);
    return copy;
}

MeshRenderer& LevelParts::AddWall(const std::string& name, const MeshPtr& mesh, MaterialPtr material) {
    wall = AddMesh(ObjectGroup::Wall, name, mesh, std::move(material), ShadowMode::On);
    AddCollider(name, mesh, DanjiLayer::HoModel);
    // A second collider with the same mesh lets rays that look only at the projection layer meet
    // the wall as well.
    AddCollider(name + "_Occuluder", mesh, DanjiLayer::HoProjection);
    return *wall;
}

void LevelParts::AddTopEdge(std::string name, const MeshPtr& mesh, const MaterialPtr& material, float shadowLift) {
    AddMesh(ObjectGroup::Wall, std::move(name), mesh, material, ShadowMode::On);
    MeshRenderer& shadow = AddMesh(ObjectGroup::ETC, "Edge_Top_Shadow", mesh, material, ShadowMode::ShadowsOnly);
    shadow.Object().SetLocalPosition(axis::Up * shadowLift);
}

void LevelParts::AddCollider(std::string name, MeshPtr mesh, DanjiLayer layer) {
    SceneObject& object = SceneObject::Create(std::move(name), Group(ObjectGroup::Collider));
    object.SetLayer(layer);
    object.AddComponent<MeshCollider>(std::move(mesh));
}

std::vector<RaycastHit> LevelParts::RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) const {
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, maxDistance, layers);
    // Filtering has to come after a query for all hits: a query for a single hit could return
    // another level's wall and hide this one's.
    std::erase_if(hits, [&](const RaycastHit& hit) { return !hit.Object().IsWithin(*pivot); });
    return hits;
}

RaycastHit LevelParts::Raycast(const Ray& ray, LayerMask layers, float maxDistance) const {
    const std::vector<RaycastHit> hits = RaycastAll(ray, layers, maxDistance);
    // A default hit stands for a miss; callers test it like a bool.
    return hits.empty() ? RaycastHit{} : hits.front();
}

void InitRenderer(Renderer& renderer, ShadowMode shadows) {
    renderer.Object().SetLayer(DanjiLayer::HoProjection);
    renderer.shadowMode = shadows;
}

}  // namespace plinth::danji
