/*
 * Turns a unit's ground plan into the parts of a level. Surfaces come first, and the floors among
 * them get colliders that the doors and windows are later tested against. Most pieces are only
 * collected in `toCombine` along the way and merged at the end, which destroys the originals. A
 * plan's mesh or piece that has no matching asset is left out.
 */
#include "danji/interior/GroundPlanBuilder.h"

#include "danji/core/catalogue/StaticAssetStrings.h"
#include "danji/interior/CombineRenderers.h"
#include "danji/interior/DoorFloors.h"
#include "danji/interior/LevelLights.h"
#include "danji/interior/WallDecals.h"
#include "engine/system/Log.h"

namespace plinth::danji {

using namespace StaticAssetStrings;

namespace {

using FurnitureData = DanjiHoModelData::FurnitureData;
using MeshData = DanjiHoModelData::MeshData;

enum class FurnitureType { Ordinary, Window, Door };

// In model units.
constexpr float TextureSize = 240;
constexpr float EdgeShadowLift = 5, RoofDrop = 0.05f, FloorRise = 0.02f;
constexpr float WindowProbeHeight = 100, WindowProbeDistance = 30;
constexpr float SillProbeHeight = 200, SillProbeDistance = 30, SillSinkInWood = 1;
constexpr float WindowLightDistance = 20;

// Gives each triangle flat texture coordinates as seen from straight in front. The texture repeats
// every 240 units across and fits the mesh's height once: a wall 480 wide and 230 high spans 2 by
// 1. A vertex shared by triangles that face different ways keeps the values of the last one.
std::vector<Vec2> ProjectUvs(const std::vector<Vec3>& vertices, const Indices& triangles) {
    const float height = Bounds::Of(vertices).Size().y;
    // A level mesh has no height, so the texture's size stands in for it and avoids a division by
    // zero.
    const Vec2 size{TextureSize, height > 0 ? height : TextureSize};

    std::vector<Vec2> uvs(vertices.size());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]], c = vertices[triangles[i + 2]];
        // Turns the triangle to lie square to the z axis. Its corners then share one depth, and
        // dropping z loses nothing of its shape.
        const Quat ontoFace = Inverse(LookRotation(Cross(c - a, b - a)));
        for (const std::uint32_t corner : std::span(triangles).subspan(i, 3))
            uvs[corner] = Vec2(ontoFace * vertices[corner]) / size;
    }
    return uvs;
}

class GroundPlanBuilder {
public:
    GroundPlanBuilder(LevelParts& parts, const InteriorAssets& assets) : parts(parts), assets(assets) {}

    void Build(const DanjiHoModelData& plan) {
        for (const MeshData& data : plan.WallAndFloors)
            AddSurface(data);
        for (const auto& [name, mesh] : floors) {
            if (const Ref<SceneObject> decal = GenerateWallDecal(parts, assets, name, *mesh))
                toCombine.push_back(decal);
        }

        // Furniture has to follow the surfaces, since doors and windows cast rays at the floor
        // colliders made by `AddSurface`.
        for (const FurnitureData& data : plan.Furnitures)
            AddFurniture(data);

        CombineRenderers(toCombine);
        // The open door itself is destroyed by the merge. The object that replaces it stands in
        // the same group under its material's name, so that name finds it, and this works only
        // after `CombineRenderers`.
        if (!openDoorMaterial.empty())
            parts.openDoor = parts.Group(ObjectGroup::Door).FindChild(openDoorMaterial);
    }

private:
    void AddSurface(const MeshData& data) {
        const std::string& name = data.name;
        const MaterialPtr material = assets.GetMaterial(name);
        // A name without a material is skipped quietly, before its mesh is even checked.
        const MeshPtr mesh = material ? MeshFromPlan(data) : nullptr;
        if (!mesh)
            return;

        if (name == WallName) {
            parts.AddWall(name, mesh, material);
        } else if (name == EdgeTopName) {
            parts.AddTopEdge(name, mesh, material, EdgeShadowLift);
        } else if (name == EdgeBottomName) {
            parts.AddMesh(ObjectGroup::Wall, name, mesh, material, ShadowMode::Off);
        } else if (IsOneOf(RoofNames, name)) {
            // Roofs go down and floors go up by a sliver, and `CombineRenderers` carries that
            // shift into the merged mesh.
            AddCombined(parts.AddMesh(ObjectGroup::Roof, name, mesh, material, ShadowMode::On), -RoofDrop);
        } else {
            // Whatever has a material but is no wall, edge or roof is treated as a floor, so a new
            // kind of surface needs a branch of its own above.
            AddCombined(parts.AddMesh(ObjectGroup::Floor, name, mesh, material, ShadowMode::Off), FloorRise);
            // The collider bears the floor's name, which `FloorUnder` and `IsOverRoom` compare
            // with what their rays hit.
            parts.AddCollider(name, mesh, DanjiLayer::HoModel);
            GenerateLight(parts, assets, name, InteriorLight::Room, mesh->LocalBounds().Center(), RoomLightHeight);
            floors.emplace_back(name, mesh);
        }
    }

    void AddCombined(const MeshRenderer& surface, float rise) {
        surface.Object().SetLocalPosition(axis::Up * rise);
        toCombine.emplace_back(surface.Object());
    }

    void AddFurniture(const FurnitureData& data) {
        SceneObject* source = assets.GetFurnitureTemplate(data.name);
        if (!source)
            return;

        // A type outside the three matches no case, so nothing is placed for it.
        switch (FurnitureType(data.type)) {
        case FurnitureType::Ordinary: return AddOrdinary(*source, data);
        case FurnitureType::Window: return AddWindow(*source, data);
        case FurnitureType::Door: return AddDoor(*source, data);
        }
    }

    SceneObject& Place(ObjectGroup group, SceneObject& source, const FurnitureData& data,
                       ShadowMode shadows = ShadowMode::Off) {
        SceneObject& copy = parts.AddCopy(group, source, shadows);
        copy.SetName(fmt::format("{} [{}]", source.Name(), data.name));
        // The plan's placement is applied relative to the group that the copy is put in.
        copy.SetLocalPosition(data.position);
        copy.SetLocalEulerAngles(data.rotation);
        copy.SetLocalScale(data.scale);
        return copy;
    }

    void AddOrdinary(SceneObject& source, const FurnitureData& data) {
        SceneObject& piece = Place(ObjectGroup::Furniture, source, data);
        // Pieces on this list are merged and get no light here. The others, such as a table or
        // sofa off the list, stay objects of their own.
        if (IsOneOf(CombineTargetFurnitureNames, data.name)) {
            toCombine.emplace_back(piece);
        } else if (data.name == TableName) {
            GenerateLight(parts, assets, data.name, InteriorLight::Table, data.position, TableLightHeight);
        } else if (data.name == SofaName) {
            GenerateLivingRoomLight(parts, assets, piece, data.name, RoomLightHeight);
        }
    }

    void AddDoor(SceneObject& source, const FurnitureData& data) {
        SceneObject& door = Place(ObjectGroup::Door, source, data);
        // The material's name is noted now, because the door will be gone after the merge. The
        // template of an open door must have a mesh renderer on the first child of its first
        // child.
        if (data.name == OpenDoorName)
            openDoorMaterial = door.Child(0).Child(0).Require<MeshRenderer>().SharedMaterial()->name;
        // The entrance door is left out of the merge and remains a separate object, though its
        // sill is merged like the rest.
        if (data.name != EnterDoorName)
            toCombine.emplace_back(door);

        SceneObject& sill = GenerateDoorFloor(parts, assets, door);
        const SceneObject& strip = sill.GetComponentInChildren<Renderer>()->Object();
        // The probes start high above the strip and well to its sides, so that they meet the
        // rooms' floors. With the strip at (100, 0, 50) and its right along x, the first ray falls
        // from (130, 200, 50), and the second, if that finds no floor, from (70, 200, 50).
        AdjustDoorFloor(parts, assets, sill, strip.Position() + axis::Up * SillProbeHeight,
                        strip.Right() * SillProbeDistance, SillSinkInWood);
        toCombine.emplace_back(sill);
    }

    void AddWindow(SceneObject& source, const FurnitureData& data) {
        const Vec3 forward = Euler(data.rotation) * axis::Forward;
        // An unrotated window at x 100 and z 200 is tested at z 230 and z 170. If both points lie
        // over a room, a door frame takes its place and no window light is made.
        const Vec3 across = forward * WindowProbeDistance;

        // Plans draw an opening between two rooms as a window.
        if (IsOverRoom(data.position + across) && IsOverRoom(data.position - across)) {
            toCombine.emplace_back(Place(ObjectGroup::Door, *assets.Door_Frame, data));
            return;
        }

        toCombine.emplace_back(Place(ObjectGroup::Window, source, data, ShadowMode::On));
        // The light goes on the side that the window's forward axis points to, 20 units from the
        // window.
        GenerateLight(parts, assets, data.name, InteriorLight::Window, data.position + forward * WindowLightDistance,
                      WindowLightHeight);
    }

    bool IsOverRoom(Vec3 point) const {
        // Only the first hit counts, and only the name `RoomFloorName`, so a window next to a
        // floor of another name stays a window.
        const RaycastHit hit =
            parts.Raycast({point + axis::Up * WindowProbeHeight, axis::Down}, LayerMask::Of(DanjiLayer::HoModel));
        return hit && hit.Object().Name() == RoomFloorName;
    }

    LevelParts& parts;
    const InteriorAssets& assets;
    // Kept until all surfaces exist, because the wall decals are made from the floors in a second
    // pass.
    std::vector<std::pair<std::string, MeshPtr>> floors;
    std::vector<Ref<SceneObject>> toCombine;
    std::string openDoorMaterial;
};

}  // namespace

void BuildFromGroundPlan(LevelParts& parts, const InteriorAssets& assets, const DanjiHoModelData& plan) {
    GroundPlanBuilder(parts, assets).Build(plan);
}

// Returns null for a mesh that cannot be drawn, which `AddSurface` skips, so one bad entry does
// not stop the rest of the plan.
MeshPtr MeshFromPlan(const MeshData& data) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(data.vertices); };
    // Indices are checked while still signed, so a negative one is caught before the conversion
    // below. With four vertices, index 4 is refused, and so is a list of seven indices, which is
    // not made of whole triangles.
    if (data.triangles.empty() || data.triangles.size() % 3 != 0 || !std::ranges::all_of(data.triangles, isVertex)) {
        Log::Warning("The ground plan's mesh \"{}\" has no usable triangles", data.name);
        return nullptr;
    }

    Indices triangles(data.triangles.begin(), data.triangles.end());
    // The plan's own coordinates are used only if there is one for each vertex. `ProjectUvs` reads
    // `triangles`, so it must run before they are moved into the mesh.
    std::vector<Vec2> uvs = data.uv.size() == data.vertices.size() ? data.uv : ProjectUvs(data.vertices, triangles);
    return std::make_shared<Mesh>(data.vertices, std::move(triangles), std::move(uvs));
}

}  // namespace plinth::danji
