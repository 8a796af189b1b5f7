/*
 * Drafts one level of a flat as named parts and joins them into a single mesh with a material name
 * for each sub-mesh. Walls and floors are drafted first, then doors and windows, then furniture,
 * and this order lets the leading sub-meshes serve as the shell. The building's parts are
 * stretched from wall height to the model's level height, while cabinets and counter keep theirs.
 */
#include "sample/interiors/LevelModel.h"

#include "content/interior/Furniture.h"
#include "content/kit/Shapes.h"
#include "engine/geometry/MeshExtensions.h"
#include "sample/interiors/LayoutMeshes.h"
#include "sample/interiors/ModelDraft.h"

namespace plinth::sample {

using namespace content;

namespace {

constexpr float TextureSize = 240;
// The viewer shifts the wallpaper by this much for each level.
constexpr float WallpaperShift = 0.128f;

std::string FloorName(RoomUse use) {
    switch (use) {
    case RoomUse::Bathroom: return "floor_bath";
    case RoomUse::Entrance: return "floor_gate";
    case RoomUse::Balcony: return "floor_balcony";
    default: return "floor_room";
    }
}

void DraftFloorAndCeiling(Model& model, const std::string& name, const std::vector<Rect>& areas) {
    model.Add(name, Shape(LevelMesh(areas, 0, Seen::FromAbove)).WithTiledUvs(TextureSize));
    model.Add(name, Shape(LevelMesh(areas, WallHeight, Seen::FromBelow)).WithTiledUvs(TextureSize));
}

void DraftShell(Model& model, const Layout& layout, int level) {
    // At level 2 the rectangle starts at -0.256, to make up for the viewer's shift.
    const Rect unshifted = Rect::FromSize({0, -WallpaperShift * float(level)}, Vec2(1));
    model.Add("wall_paper", Shape(WallMesh(layout)).WithTiledUvs(TextureSize).WithUvsIn(unshifted));
    model.Add("wall_edge", Shape(LevelMesh(WallAreas(layout), WallHeight, Seen::FromAbove)));

    DraftFloorAndCeiling(model, "floor_livingroom", OpenAreas(layout));
    for (const Room& room : layout.rooms)
        DraftFloorAndCeiling(model, FloorName(room.use), {room.floor});
}

/// A frame up to the ceiling, whose jambs share corners with its head, and then a leaf that touches neither.
void DraftDoor(Model& model, const Opening& opening) {
    constexpr float Jamb = 2, LeafThickness = 4;
    const Vec3 half{opening.width / 2, opening.top, opening.depth / 2};
    const Shape frame = BoxBetween({half.x - Jamb, 0, -half.z}, half).MirroredInX() +
                        BoxBetween({-half.x, half.y, -half.z}, WithY(half, WallHeight));
    // A door 90 wide and 210 high gets a leaf of 86 by 208, so its corners are not those of the
    // frame.
    const Shape leaf = Box({opening.width - 2 * Jamb, opening.top - Jamb, LeafThickness});
    model.Add("door", (frame + leaf).Transformed(Standing(opening.middle, opening.facing)));
}

/// The viewer opens the wall from floor to ceiling, so a window brings the wall below and above it.
void DraftWindow(Model& model, const Opening& opening) {
    const Vec3 size{opening.width, opening.top - opening.bottom, opening.depth};
    const Mat4 placement = Standing(opening.middle, opening.facing);
    const Mat4 atSill = placement * TRS(axis::Up * opening.bottom);

    // Two bars make the three panes of a wide window; a single one in the middle makes two.
    const auto mullions = opening.kind == OpeningKind::WideWindow ? std::vector{-0.28f, 0.28f} : std::vector{0.f};
    model.Add("window_frame", Untextured(interior::Window(size, mullions)).Transformed(atSill));
    model.Add("window_glass", Box({size.x, size.y, 1}).Transformed(atSill));

    constexpr float UnderEdge = 0.8f;
    // For a window from 90 to 210, the upper block is 29.2 high and the lower one 90. Stopping 0.8
    // short of the wall's top keeps the upper block out of the plane of the "wall_edge" faces.
    Shape infill = Box(WithY(size, WallHeight - UnderEdge - opening.top)).Moved(axis::Up * opening.top);
    if (opening.bottom > 0)
        infill += Box(WithY(size, opening.bottom));
    model.Add("window_new_frame", infill.Transformed(placement).WithTiledUvs(TextureSize));
}

void DraftOpening(Model& model, const Opening& opening) {
    switch (opening.kind) {
    case OpeningKind::EntranceDoor:
    case OpeningKind::OpenDoor:
    case OpeningKind::ClosedDoor: return DraftDoor(model, opening);
    case OpeningKind::Window:
    case OpeningKind::WideWindow: return DraftWindow(model, opening);
    // These get no parts here, as the wall mesh already lines them.
    case OpeningKind::Passage:
    case OpeningKind::Archway: return;
    }
}

}  // namespace

LevelModel ModelOfLevel(const Layout& layout, int level) {
    ModelDraft draft;
    DraftShell(draft.building, layout, level);
    // Taken before openings and furniture are drafted, this counts just the materials of walls and
    // floors.
    const std::size_t shellParts = draft.building.Materials().size();
    for (const Opening& opening : layout.openings)
        DraftOpening(draft.building, opening);
    DraftFurniture(draft, layout);

    LevelModel result;
    std::vector<CombineInstance> parts;
    const auto add = [&](const Model& model, float stretch) {
        const MeshPtr mesh = model.ToMesh();
        const Mat4 placement = TRS(axis::Up * (float(level) * ModelLevelHeight), {}, {1, stretch, 1});
        for (std::size_t i = 0; i < model.Materials().size(); ++i) {
            // Part and name are pushed together, which keeps `materials` in step with the
            // sub-meshes.
            parts.push_back({mesh, placement, i});
            result.materials.push_back(model.Materials()[i]);
        }
    };
    // The building must come first, because `shellParts` counts from the start of `parts`. Its
    // stretch is 300 / 240 = 1.25, which puts a door's top from 210 to 262.5 above the level's
    // floor.
    add(draft.building, ModelLevelHeight / WallHeight);
    add({"chest_body", draft.cabinets}, 1);
    // The counter goes last, so that the last "chest_body" is that of its base units, not the
    // cabinets.
    add(draft.counter, 1);

    result.whole = MeshExtensions::CombineAsSubMeshes(parts);
    result.shell = MeshExtensions::CombineAsSubMeshes(std::span(parts).first(shellParts));
    return result;
}

}  // namespace plinth::sample
