/*
 * Builds the furniture of the interiors and writes it under `interior/furniture/`. Most pieces
 * come from one table that pairs a file name with a furnishing and its model, and pass through
 * `AddNamed`, which labels the node before storing it. The open door is assembled apart, because
 * its leaf has to stay a separate object below a hinge. Ceiling lamps are written without a
 * furnishing, two as bare meshes and one as a template.
 */
#include "content/generators/Generator.h"
#include "content/interior/Furnishings.h"
#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"
#include "engine/assets/Json.h"

namespace plinth::content::interior {
namespace {

namespace f = furnishings;

const std::string Folder = "interior/furniture/";

// Divides each axis by its own size, so a window 200 wide becomes 1 wide whatever its height.
// Proportions are lost until the result is stretched to the furnishing's size again, and no
// component of the size may be zero.
Model InUnitBox(const Model& model, const Furnishing& furnishing) {
    return Model().Add(model, TRS({}, {}, 1.f / furnishing.size));
}

// The node is taken by value, so naming it leaves the caller's copy alone. The file name and the
// furnishing's name are independent.
void AddNamed(BundleWriter& bundle, const std::string& file, const Furnishing& furnishing, Json node) {
    node["name"] = furnishing.name;
    bundle.AddJson(Folder + file + ".json", node);
}

void AddFurniture(BundleWriter& bundle) {
    // The tuples hold their models but only refer to the furnishings. Windows and doors are
    // brought into a unit box; the other pieces keep the size they are built in.
    const std::tuple<std::string, const Furnishing&, Model> pieces[] = {
        {"Sofa", f::Sofa, Sofa()},
        {"TvStand", f::TvStand, TvStand()},
        {"CoffeeTable", f::CoffeeTable, CoffeeTable()},
        {"Rug", f::Rug, Rug()},
        {"Picture", f::Picture, Picture()},
        {"Curtain", f::Curtain, Curtain()},
        {"Plant", f::Plant, Plant()},
        {"FloorLamp", f::FloorLamp, FloorLamp()},
        {"Table", f::Table, DiningTable(f::Table.size.x, 2)},
        {"Stairs", f::Stairs, Stairs()},
        {"StairHead", f::StairHead, StairHead()},
        {"DoubleBed", f::DoubleBed, Bed(f::DoubleBed.size, Color::Hex(0x7F97B0))},
        {"SingleBed", f::SingleBed, Bed(f::SingleBed.size, Color::Hex(0x9DB58F))},
        {"Nightstand", f::Nightstand, Nightstand()},
        {"Wardrobe", f::Wardrobe, Cupboard(f::Wardrobe.size)},
        {"ShoeCabinet", f::ShoeCabinet, Cupboard(f::ShoeCabinet.size)},
        {"Desk", f::Desk, Desk()},
        {"Bookshelf", f::Bookshelf, Bookshelf()},
        {"Drawers", f::Drawers, Drawers()},
        {"Cooker", f::Cooker, Cooker()},
        {"Sink", f::Sink, Sink()},
        {"Island", f::Island, Island()},
        {"Fridge", f::Fridge, Fridge()},
        {"Washer", f::Washer, Washer()},
        {"Toilet", f::Toilet, Toilet()},
        {"WashBasin", f::WashBasin, WashBasin()},
        {"Bathtub", f::Bathtub, Bathtub()},
        {"Window", f::Window, InUnitBox(Window(f::Window.size, {0}), f::Window)},
        {"WideWindow", f::WideWindow, InUnitBox(Window(f::WideWindow.size, {-0.28f, 0.28f}), f::WideWindow)},
        {"EntranceDoor", f::EntranceDoor, InUnitBox(EntranceDoor(f::EntranceDoor.size), f::EntranceDoor)},
        {"Door", f::Door, InUnitBox(DoorFrame(f::Door.size).Add(Wooden, DoorLeaf(f::Door.size, false)), f::Door)},
    };
    // `AddModel` yields the node that describes the stored model, and `AddNamed` writes it to a
    // file of its own.
    for (const auto& [file, furnishing, model] : pieces)
        AddNamed(bundle, file, furnishing, bundle.AddModel(Folder + file, model));
}

// The viewer finds the leaf as the first child's first child, and after merging by a material that only it has.
void AddOpenDoor(BundleWriter& bundle) {
    const Vec3 size = f::OpenDoor.size;
    // Leaf and frame are divided by the same size, so they still fit together.
    const Json leaf =
        bundle.AddModel(Folder + "Leaf", InUnitBox({"interior/OpenLeaf.json", DoorLeaf(size, true)}, f::OpenDoor));

    Json door = bundle.AddModel(Folder + "Door_Frame", InUnitBox(DoorFrame(size), f::OpenDoor));
    // Written before the children are attached, so this file holds the frame alone, while
    // `OpenDoor` below gets the frame with hinge and leaf.
    bundle.AddJson(Folder + "Door_Frame.json", door);
    // The hinge has to remain the first child and the leaf the first below it.
    door["children"] = Json::array({{{"name", "Hinge"}, {"children", Json::array({leaf})}}});
    AddNamed(bundle, "OpenDoor", f::OpenDoor, door);
}

// A lamp hangs on a stem, which a low ceiling hides.
void AddCeilingLamps(BundleWriter& bundle) {
    constexpr float Ceiling = 48;
    // The stem starts at the height of the lowest ceiling and rises 60 from there, to 108;
    // whatever lies above the actual ceiling is out of sight.
    const Shape stem = Cylinder(0.6f, 60, 6).Moved({0, Ceiling, 0});
    // The points are pairs of radius and height. Beginning and ending at radius 0 closes the body
    // at the bottom and the top.
    bundle.AddMesh(Folder + "RoundLamp",
                   (Lathe({{0, -7}, {13, -6}, {19, -3}, {19, 1}, {0, 1}}, 20).Moved({0, Ceiling, 0}) + stem).AsMesh());
    // The panel on the right spans 2 to 44, so its mirror image leaves a gap of 4. The stem
    // already has its height and moves only sideways.
    bundle.AddMesh(
        Folder + "PanelLamp",
        (RoundedBox({42, 6, 64}, 2, 2).Moved({23, Ceiling - 5, 0}) + stem.Moved({23, 0, 0})).MirroredInX().AsMesh());

    // The pendant hangs down from its origin. The post ends at -56, just inside the shade, which
    // begins at -54.
    Model pendant(Painted, Post(0.5f, 56, {0, -56, 0}, Charcoal) +
                               Shaded(Lathe({{20, -72}, {16, -61}, {4, -54}, {0, -54}}), Charcoal));
    // The disc closes the shade at its lower rim, with a radius of 19 inside the shade's 20.
    bundle.AddTemplate(Folder + "Pendant",
                       pendant.Add(Glowing, Cylinder(19, 0.5f).Moved({0, -72, 0}).Tinted(LampLight)));
}

void GenerateTemplates(BundleWriter& bundle) {
    AddFurniture(bundle);
    AddOpenDoor(bundle);
    AddCeilingLamps(bundle);
}

const Generator templates("interior furniture", GenerateTemplates);

}  // namespace
}  // namespace plinth::content::interior
