/*
 * Fills a draft with the furniture of one level. Single beds are placed first, straight from the
 * rooms, and the layout's pieces follow, except those that stand in such bedrooms. Kitchen units
 * are split between counter and cabinets, built-in pieces are flattened into the cabinets, and the
 * rest become rough blocks in the building. A kind is recognised by the address of its catalogue
 * entry, so a piece has to point at that very object; a copy would not match.
 */
#include "sample/interiors/ModelDraft.h"

#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"
#include "engine/geometry/MeshExtensions.h"

namespace plinth::sample {

using namespace content;
using namespace content::interior;
namespace f = furnishings;

namespace {

constexpr float CounterBottom = 84, CounterTop = 88, PlinthHeight = 9;
constexpr Color Sage = Color::Hex(0x7F9A8C);

/// Adds parts in the space of one piece.
struct Stamp {
    Model& model;
    Mat4 placement;

    void operator()(const std::string& part, const Shape& shape) const {
        model.Add(part, shape.Transformed(placement));
    }
};

/// A box at the back of a piece, between two heights.
Shape AtBack(Vec3 size, float depth, float bottom, float top) {
    // A piece faces +z, so its back is at -size.z / 2, and `depth` is measured from there.
    return BoxBetween({-size.x / 2, bottom, -size.z / 2}, {size.x / 2, top, depth - size.z / 2});
}

// The viewer aims a bed from the middle of its mattress to that of its head, so the two are at one height.
void DraftBed(const Stamp& add, const std::string& name, Vec3 size) {
    // The head is 80 high and the mattress fills 25 to 55, so both have their middle at 40. The
    // mattress starts 8 from the back and clears the head, which is 6 deep, by 2.
    add(name + "_frame", AtBack(size, 6, 0, 80));
    add(name + "_mattless", Box({size.x - 4, 30, size.z - 8}).Moved({0, 25, 4}));
}

/// The viewer pushes a bed back against a solid wall, so single beds do not stand under their windows here.
void DraftSingleBed(ModelDraft& draft, const Rect& floor, bool atSouth) {
    const Vec3 size = f::SingleBed.size;
    const float aside = size.x / 2 + 4;
    // Facing east, the bed lies along x with its head at the west wall. Its long side stays 4 cm
    // off the south or north wall.
    const Vec2 middle{floor.min.x + size.z / 2, atSouth ? floor.min.y + aside : floor.max.y - aside};
    DraftBed({draft.building, Standing(middle, Side::East)}, "bed_small", size);
}

void DraftBlock(const Stamp& add, const Furnishing* kind) {
    const Vec3 size = kind->size;
    if (kind == &f::DoubleBed) {
        DraftBed(add, "bed_large", size);
    } else if (kind == &f::Sofa) {
        add("couch", Box(WithY(size, 42)) + AtBack(size, 20, 43, size.y));
    } else if (kind == &f::Table) {
        add("table", Box({size.x, 4, 80}).Moved({0, 71, 0}) + Box({12, 70, 12}));
        // Mirroring both ways turns one chair into four, two on either side of the table.
        add("chair", Box({42, 45, 42}).Moved({size.x / 4, 0, 50}).MirroredInX().MirroredInZ());
    } else if (kind == &f::Bathtub) {
        add("bath", Box(size));
    } else if (kind == &f::Toilet) {
        add("toilet", Box(WithY(size, 40)) + AtBack(size, 20, 40, size.y));
    } else if (kind == &f::WashBasin) {
        add("wash_basin", Box(WithY(size, 16)).Moved({0, 60, 0}));
        // The box is 14 high and stands on its foot, so lowering it by 7 centres it on the tap's
        // point.
        add("water_tap", Box({4, 14, 4}).Moved(f::WashBasinTap - axis::Up * 7.f));
    }
}

void DraftBaseUnit(const Stamp& add, Vec3 size, bool hasSink) {
    const Vec2 face{size.x, CounterBottom - PlinthHeight};
    // Under a sink the body ends at 9 + 55 = 64, which leaves room for the basin, whose bottom is
    // at 70.
    add("chest_body", Block({size.x, PlinthHeight, size.z - 10}, {0, 0, -5}, Charcoal) +
                          Block({size.x, hasSink ? 55 : face.y, size.z - 4}, {0, PlinthHeight, -2}, Sage) +
                          Fronts(face, hasSink ? IVec2(2, 1) : IVec2(1, 3), {0, PlinthHeight, size.z / 2 - 3}, Sage));

    const auto plate = [&](Vec2 from, Vec2 to) {
        return Shaded(BoxBetween(FromXZ(from, CounterBottom), FromXZ(to, CounterTop)), White);
    };
    const Vec2 half = XZ(size) / 2.f, hole{34, 18};
    if (!hasSink)
        return add("chest_plate", plate(-half, half));

    // Strips in front and behind and one at either end leave a hole of 68 by 36 in the plate.
    add("chest_plate",
        plate({-half.x, hole.y}, half).MirroredInZ() + plate({hole.x, -hole.y}, {half.x, hole.y}).MirroredInX());
    // The basin reaches 1 beyond the hole on each side, so no gap shows between it and the plate.
    // It is turned inside out because it is seen from within.
    add("sink_basin",
        Shaded(BoxBetween(FromXZ(-hole - 1.f, CounterTop - 18), FromXZ(hole + 1.f, CounterTop + 1)).InsideOut(),
               Steel));
}

/// What stands on a unit of the counter, and hangs over it.
Shape AboveCounter(const Furnishing* kind) {
    const Vec3 size = kind->size;
    // A sink gets no cupboard, just its tap, which stands at z = -24, behind the hole that ends at
    // -18.
    if (kind == &f::Sink)
        return Shaded(
            Tube({{0, 0, 0}, {0, 24, 0}, {0, 28, 4}, {0, 28, 14}, {0, 24, 17}}, 1.3f).Moved({0, CounterTop, -24}),
            Steel);

    Shape cupboard = Shaded(AtBack(size, 32, 155, size.y), Cream) +
                     Fronts({size.x, size.y - 155}, {1, 1}, {0, 155, 33 - size.z / 2}, White);
    if (kind != &f::Cooker)
        return cupboard;
    // The hood fills 150 to 155, right under the cupboard.
    return cupboard + Block({54, 1, 46}, {0, CounterTop, 0}, Charcoal) +
           Block({size.x - 2, 5, 48}, {0, 150, -6}, Steel);
}

std::optional<Model> BuiltIn(const Furnishing* kind) {
    // The models are built once, at the first call, and copied for the caller. An empty result
    // sends the piece on to `DraftBlock`.
    static const std::pair<const Furnishing*, Model> models[] = {{&f::Fridge, Fridge()},
                                                                 {&f::Washer, Washer()},
                                                                 {&f::TvStand, TvStand()},
                                                                 {&f::Curtain, Curtain()},
                                                                 {&f::ShoeCabinet, Cupboard(f::ShoeCabinet.size)},
                                                                 {&f::Wardrobe, Cupboard(f::Wardrobe.size)},
                                                                 {&f::Bookshelf, Bookshelf()},
                                                                 {&f::Desk, Desk()},
                                                                 {&f::Plant, Plant()},
                                                                 {&f::Stairs, Stairs()},
                                                                 {&f::StairHead, StairHead()}};
    for (const auto& [furnishing, model] : models)
        if (furnishing == kind)
            return model;
    return {};
}

}  // namespace

void DraftFurniture(ModelDraft& draft, const Layout& layout) {
    std::vector<Rect> singleBedrooms;
    for (const Room& room : layout.rooms) {
        if (room.use == RoomUse::Bedroom) {
            // In a layout 800 deep, a room that begins at 300 has its bed by the south wall, and
            // one that begins at 500 by the north wall.
            DraftSingleBed(draft, room.floor, room.floor.min.y < layout.size.y / 2);
            singleBedrooms.push_back(room.floor);
        }
    }

    for (const Piece& piece : layout.pieces) {
        // The layout's pieces there were set around another bed.
        if (std::ranges::any_of(singleBedrooms, [&](const Rect& floor) { return floor.Contains(piece.middle); }))
            continue;

        const Furnishing* kind = piece.furnishing;
        // The stretch is applied before the turn, so it acts on the piece's own width whichever
        // way it faces.
        const Mat4 placement = Standing(piece.middle, piece.facing) * TRS({}, {}, {piece.stretch, 1, 1});
        if (kind == &f::Drawers || kind == &f::Cooker || kind == &f::Sink || kind == &f::Island) {
            DraftBaseUnit({draft.counter, placement}, kind->size, kind == &f::Sink);
            if (kind != &f::Island)
                draft.cabinets += AboveCounter(kind).Transformed(placement);
        } else if (const std::optional<Model> model = BuiltIn(kind)) {
            draft.cabinets += Untextured(*model).Transformed(placement);
        } else {
            DraftBlock({draft.building, placement}, kind);
        }
    }
}

Shape Untextured(const Model& model) {
    constexpr Color Grain = Color::Hex(0xD0AE83);
    const MeshPtr mesh = model.ToMesh();

    Shape shape;
    for (int i = 0; i < std::ssize(model.Materials()); ++i) {
        Mesh part = *MeshExtensions::GetSubmesh(*mesh, i);
        // The parts' materials are lost in the joined shape, so wood is carried over by
        // multiplying its vertex colours by `Grain`. The sub-mesh is a copy, which leaves the
        // model's mesh unchanged.
        if (model.Materials()[i] == Wooden) {
            std::vector<Color> colors = part.Colors();
            for (Color& color : colors)
                color = color * Grain;
            part.SetColors(std::move(colors));
        }
        shape += Shape(std::move(part));
    }
    return shape;
}

}  // namespace plinth::sample
