/*
 * Turns the model's door pieces into template frames with sills, and into leaves. Each frame is
 * measured from its top corners, placed, given a sill, and then tested for floor on both sides,
 * which decides whether the door counts as closed. That result also sorts the leaf into its group,
 * and the group of open leaves is finally handed to the level. Floors must be in the level before
 * this runs, or doors would count as closed.
 */
#include "danji/interior/DoorFloors.h"
#include "danji/interior/v1/ModelSteps.h"

#include <fmt/format.h>

namespace plinth::danji {

namespace {

constexpr float DoorHeight = 299, InsetThickness = 15.2f, InsetShift = 0.1f;
constexpr float SillDepthShare = 0.4f, SillSinkInWood = 0.01f;
constexpr float ProbeHeight = 100, SideDistance = 30;

bool HasFloorOnBothSides(const LevelParts& level, const SceneObject& door) {
    // Probes start 100 above the door's foot and 30 to either side of its middle, so they look for
    // floor beyond the doorway rather than in it.
    const Vec3 above = door.Position() + axis::Up * ProbeHeight, across = door.Forward() * SideDistance;
    return !FloorUnder(level, above + across).empty() && !FloorUnder(level, above - across).empty();
}

void AddSill(const ModelBuild& build, const SceneObject& door) {
    SceneObject& sill = GenerateDoorFloor(build.level, build.recipe.common, door);
    const Vec3 scale = sill.Child(0).LocalScale();
    // Only the sill's depth is changed here, before `AdjustDoorFloor` is given half the door's
    // depth as its reach.
    sill.Child(0).SetLocalScale({scale.x, scale.y, SillDepthShare});

    AdjustDoorFloor(build.level, build.recipe.common, sill, door.Position() + axis::Up * ProbeHeight,
                    door.Forward() * (door.LocalScale().z / 2), SillSinkInWood);
}

void KeepThickness(SceneObject& inset, float depth) {
    const Vec3 scale = inset.LocalScale();
    // The inset is a child of a door scaled by its depth, so that scale is divided out. With a
    // depth of 20 and a z scale of 1, this gives 0.76, which the parent brings back to 15.2.
    const float thickness = InsetThickness / depth * scale.z;
    inset.SetLocalScale({scale.x, scale.y, thickness});
    inset.SetLocalPosition(inset.LocalPosition() + axis::Forward * ((thickness - scale.z) * InsetShift));
}

SceneObject& AddFrame(const ModelBuild& build, const Points& frame) {
    const std::vector<Chord> chords = Chords(TopCorners(frame, HeightTolerance));
    if (chords.empty())
        throw std::invalid_argument("a door frame comes to a point");

    // Only the two diagonals are longer than the opening is wide.
    const Chord& width = chords[chords.size() - std::min<std::size_t>(chords.size(), 3)];
    const float depth = chords.front().Length();
    const Bounds bounds = Bounds::Of(frame);

    SceneObject& door = build.level.AddCopy(ObjectGroup::Door, *build.recipe.assets.DoorV1, ShadowMode::Off);
    door.SetPosition(WithY(bounds.Center(), bounds.min.y));
    // Turns the door's right axis onto the width. Flattening it first keeps the door upright when
    // the top corners differ slightly in height.
    door.SetLocalEulerAngles({0, SignedAngle(axis::Right, WithY(width.from - width.to, 0), axis::Up), 0});
    door.SetLocalScale({width.Length(), DoorHeight, depth});
    KeepThickness(door.Child(0), depth);
    return door;
}

/// Pieces 2k and 2k + 1 are the frame and the leaf of a door, in either order; frames reach the top of the part.
void AddDoorsOf(const ModelBuild& build, const ModelPart& part) {
    struct Door {
        const Points* leaf = nullptr;
        bool closed = false;
    };
    const std::vector<Points> pieces = part.Pieces();
    // Rounded up, so that with 5 pieces the last one still gets a third entry.
    std::vector<Door> doors((pieces.size() + 1) / 2);

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Door& door = doors[i / 2];
        // A piece that ends below the part's top by the tolerance or more is a leaf. It is only
        // remembered for now, as its frame may be the next piece.
        if (part.mesh->LocalBounds().max.y - Bounds::Of(pieces[i]).max.y >= HeightTolerance) {
            door.leaf = &pieces[i];
            continue;
        }

        SceneObject& frame = AddFrame(build, pieces[i]);
        frame.SetName(fmt::format("door_frame_{}", i));
        AddSill(build, frame);
        door.closed = !HasFloorOnBothSides(build.level, frame);
        if (door.closed)
            frame.GetComponentInChildren<Renderer>()->SetMaterial(build.recipe.assets.DoorClose);
    }

    // Only now has every frame been tested. A leaf without a frame keeps the default and counts as
    // open.
    for (const auto [leaf, closed] : doors)
        if (leaf)
            build.level.AddMesh(closed ? ObjectGroup::Door : ObjectGroup::BaseDoor, "door_leaf",
                                std::make_shared<Mesh>(Mesh::FromTriangleList(*leaf)),
                                build.recipe.assets.HoDoorCloseMaterial, ShadowMode::Off);
}

}  // namespace

void AddDoors(const ModelBuild& build) {
    for (const ModelPart& part : build.model.Named("door"))
        AddDoorsOf(build, part);
    // The lookup makes no group, so this stays empty when no leaf counts as open.
    build.level.openDoor = build.level.FindGroup(ObjectGroup::BaseDoor);
}

}  // namespace plinth::danji
