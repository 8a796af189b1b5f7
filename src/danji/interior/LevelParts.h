#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

/// The kinds of part of a level; each is an object of that name under its pivot.
enum class ObjectGroup {
    Wall,
    Floor,
    Roof,
    Decal,
    Furniture,
    Window,
    Door,
    DoorFloor,
    Light,
    ETC,
    Collider,
    FakeWall,
    BaseDoor
};

constexpr auto EnumNames(ObjectGroup) {
    return std::array{"Wall",      "Floor", "Roof", "Decal",    "Furniture", "Window",  "Door",
                      "DoorFloor", "Light", "ETC",  "Collider", "FakeWall",  "BaseDoor"};
}

/// The objects of one level of an interior, sorted into groups under a pivot.
///
/// A level is built at the world's origin, so until it is attached to a unit, model and world coordinates are the same.
class LevelParts {
public:
    explicit LevelParts(SceneObject& level);

    SceneObject& Pivot() const { return *pivot; }
    /// Made on first use.
    SceneObject& Group(ObjectGroup group);
    /// Empty when nothing was ever put into it.
    const Ref<SceneObject>& FindGroup(ObjectGroup group) const { return groups[std::size_t(group)]; }
    void SetGroupActive(ObjectGroup group, bool active) const;

    MeshRenderer& AddMesh(ObjectGroup group, std::string name, MeshPtr mesh, MaterialPtr material, ShadowMode shadows);
    /// A copy of a template, with all its renderers set up by `InitRenderer`.
    SceneObject& AddCopy(ObjectGroup group, SceneObject& source, ShadowMode shadows);
    /// The wall, which the level is placed and measured by, and its two colliders. Of several, the last counts.
    MeshRenderer& AddWall(const std::string& name, const MeshPtr& mesh, MaterialPtr material);
    /// The top of the walls, and an unseen copy `shadowLift` higher that keeps the sun out of the joint with the roof.
    void AddTopEdge(std::string name, const MeshPtr& mesh, const MaterialPtr& material, float shadowLift);
    void AddCollider(std::string name, MeshPtr mesh, DanjiLayer layer);

    /// Empty until `AddWall`.
    const Ref<MeshRenderer>& Wall() const { return wall; }

    /// Like `Physics::RaycastAll` and `Raycast`, but blind to other levels, which may stand where this one is built.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance = Infinity) const;
    RaycastHit Raycast(const Ray& ray, LayerMask layers, float maxDistance = Infinity) const;

    /// The door leaves that are taken away in the window view; may be empty.
    Ref<SceneObject> openDoor;

private:
    Ref<SceneObject> pivot;
    std::array<Ref<SceneObject>, EnumNames(ObjectGroup{}).size()> groups;
    Ref<MeshRenderer> wall;
};

/// Moves a renderer's object to the layer of interiors.
void InitRenderer(Renderer& renderer, ShadowMode shadows);

}  // namespace plinth::danji
