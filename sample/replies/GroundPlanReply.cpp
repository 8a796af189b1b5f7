/*
 * Turns each layout of a room type into one JSON record: its surfaces as triangle meshes, its
 * furniture together with doors and windows, and the viewpoints at its windows. GroundPlanReply
 * makes a LevelWriter for each layout and calls its three public methods, which don't depend on
 * each other's order. They share one layout and one origin, which is subtracted from each position
 * written, so that meshes, furniture and viewpoints fit together.
 */
#include "sample/replies/GroundPlanReply.h"

#include "engine/assets/Json.h"
#include "sample/interiors/LayoutMeshes.h"

namespace plinth::sample {
namespace {

namespace f = content::furnishings;

// The values go out as the integers 0, 1 and 2 under "type", so the order here is part of the
// reply.
enum FurnitureType { Ordinary, WindowType, DoorType };

constexpr float TextureSize = 240;
constexpr float EyeHeight = 150, EyeDistance = 60, LivingRoomEyeDistance = 200;
constexpr float SlabDepth = 1;

// Rounds to three decimals, so 1.23456 is written as 1.235. Rotations and scales pass through here
// as well as positions.
Json Point(Vec3 point) {
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    return {{"x", rounded(point.x)}, {"y", rounded(point.y)}, {"z", rounded(point.z)}};
}

// Uses without a case of their own share "Floor_Room", so a name can occur more than once in a
// level.
std::string FloorName(RoomUse use) {
    switch (use) {
    case RoomUse::Bathroom: return "Floor_Bathroom";
    case RoomUse::Entrance: return "Floor_Gate";
    case RoomUse::Balcony: return "Floor_Balcony";
    default: return "Floor_Room";
    }
}

/// Writes one level, with its origin in the middle.
class LevelWriter {
public:
    // The layout is kept by reference and must outlive the writer. With a size of 1000 by 800, the
    // layout's corner at 0, 0 is written as x -500, z -400.
    explicit LevelWriter(const Layout& layout) : layout(layout), origin(FromXZ(layout.size / 2.f)) {}

    Json Surfaces() const {
        // The slab lies SlabDepth below the floors, which are at height 0, so that the two do not
        // share a plane.
        const std::array slab{Grown({{}, layout.size}, -Clearance)};
        Json surfaces = Json::array({Surface("Wall", WallMesh(layout)),
                                     Surface("Edge_Top", LevelMesh(WallAreas(layout), WallHeight, Seen::FromAbove)),
                                     Surface("Edge_Bottom", LevelMesh(slab, -SlabDepth, Seen::FromAbove))});

        // The open areas count as one floor with a ceiling mesh of its own, while each room below
        // gets a flat ceiling at WallHeight that is seen from beneath.
        AddFloor(surfaces, "Floor_Livingroom", OpenAreas(layout), OpenCeilingMesh(layout));
        for (const Room& room : layout.rooms)
            AddFloor(surfaces, FloorName(room.use), {room.floor},
                     LevelMesh(std::array{room.floor}, WallHeight, Seen::FromBelow));

        // Where the builder's plan had a balcony before the living room, since taken into it.
        const Vec3 left(0, 0, 150), right(layout.size.x, 0, 150);
        surfaces.push_back(Surface("Deleted_Wall", Mesh::FromTriangleList({left, WithY(left, WallHeight), right})));
        return surfaces;
    }

    Json Furniture() const {
        Json list = Json::array();
        // A piece is stretched along x alone, and its `furnishing` must be set because it is
        // dereferenced here.
        for (const Piece& piece : layout.pieces)
            list.push_back(
                Placed(*piece.furnishing, Ordinary, FromXZ(piece.middle), piece.facing, {piece.stretch, 1, 1}));
        // A passage is an opening with nothing hung in it, so it gives no entry.
        for (const Opening& opening : layout.openings)
            if (opening.kind != OpeningKind::Passage)
                list.push_back(Joinery(opening));
        return list;
    }

    Json WindowPoints(bool marksLivingRoom) const {
        Json list = Json::array();
        for (const Opening& opening : layout.openings) {
            const Vec3 window = FromXZ(opening.middle, EyeHeight) - origin;
            // The eye stands this far from the window on the side the opening faces: 200 for the
            // living room's view, 60 for others. Openings without a view give no entry. When
            // `marksLivingRoom` is false, the living room's entry is still written with its longer
            // distance, only without the mark.
            const float back = opening.view == LivingRoomView ? LivingRoomEyeDistance : EyeDistance;
            if (!opening.view.empty())
                list.push_back({{"Name", opening.view},
                                {"Window", Point(window)},
                                {"Eye", Point(window + FromXZ(Towards(opening.facing)) * back)},
                                {"IsLivingRoom", marksLivingRoom && opening.view == LivingRoomView}});
        }
        return list;
    }

private:
    Json Surface(const std::string& name, const Mesh& mesh) const {
        Json vertices = Json::array();
        // Vertices keep the mesh's order, so its triangles can be written unchanged.
        for (const Vec3& position : mesh.Positions())
            vertices.push_back(Point(position - origin));
        return {{"name", name}, {"vertices", vertices}, {"triangles", mesh.Triangles()}, {"uv", Json::array()}};
    }

    /// Only floors bring their own texture coordinates.
    void AddFloor(Json& surfaces, const std::string& name, const std::vector<Rect>& areas, const Mesh& ceiling) const {
        // Texture coordinates come from the position before the origin is subtracted, one for each
        // vertex and in the same order as in Surface. A vertex at x 480 gets 480 / 240 = 2, the
        // texture's second repeat.
        const Mesh mesh = LevelMesh(areas, 0, Seen::FromAbove);
        Json floor = Surface(name, mesh);
        for (const Vec3& position : mesh.Positions())
            floor["uv"].push_back({{"x", position.x / TextureSize}, {"y", position.z / TextureSize}});

        surfaces.push_back(std::move(floor));
        surfaces.push_back(Surface(name + "_Roof", ceiling));
    }

    Json Placed(const content::Furnishing& furnishing, FurnitureType type, Vec3 position, Side facing,
                Vec3 scale) const {
        return {{"name", furnishing.name},
                {"position", Point(position - origin)},
                {"rotation", Point({0, Yaw(facing), 0})},
                {"scale", Point(scale)},
                {"type", int(type)}};
    }

    // The scale is the opening's whole width, height and depth. A door hinged on the right is
    // mirrored by a negative width: 90 wide and 210 high gives a scale of -90, 210. Passages must
    // be left out beforehand, as Furniture does, since the default case would write one as a
    // window.
    Json Joinery(const Opening& opening) const {
        const auto placed = [&](const content::Furnishing& furnishing, FurnitureType type) {
            const Vec3 size{opening.hingedRight ? -opening.width : opening.width, opening.top - opening.bottom,
                            opening.depth};
            return Placed(furnishing, type, FromXZ(opening.middle, opening.bottom), opening.facing, size);
        };
        switch (opening.kind) {
        case OpeningKind::EntranceDoor: return placed(f::EntranceDoor, DoorType);
        case OpeningKind::OpenDoor: return placed(f::OpenDoor, DoorType);
        case OpeningKind::ClosedDoor: return placed(f::Door, DoorType);
        case OpeningKind::WideWindow: return placed(f::WideWindow, WindowType);
        default: return placed(f::Window, WindowType);
        }
    }

    const Layout& layout;
    Vec3 origin;
};

}  // namespace

Json GroundPlanReply(const Complex& complex, const RoomType& type) {
    Json records = Json::array();
    for (const Layout& layout : LayoutsOf(type)) {
        const LevelWriter level(layout);
        // "Level" reads the size before the record is added, so levels count from 0.
        records.push_back({{"DanjiId", complex.id},
                           {"RoomTypeId", type.id},
                           {"Level", records.size()},
                           {"Furnitures", level.Furniture()},
                           {"WallAndFloors", level.Surfaces()},
                           {"WindowPoints", level.WindowPoints(type.id != complex.typeWithoutLivingRoomWindow)}});
    }

    // The copy keeps the last record's "Level", so two layouts give the levels 0, 1, 1. back()
    // needs a record, so this type must have at least one layout.
    if (type.id == complex.typeWithSurplusPlan)
        records.push_back(Json(records.back()));
    return records;
}

}  // namespace plinth::sample
