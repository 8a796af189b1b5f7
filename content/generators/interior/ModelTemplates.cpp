// What takes the place of the rough blocks in downloaded room-type models. `InteriorV1Assets` gives the conventions.

#include "content/generators/Generator.h"
#include "content/interior/Furnishings.h"
#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"
#include "engine/assets/Json.h"

namespace plinth::content::interior {
namespace {

namespace f = furnishings;

// Defined above the `Generator` at the end, so it is initialised before that object is
// constructed.
const std::string Folder = "interiorV1/";
constexpr float MetresPerCentimetre = 0.01f;

Model Transformed(const Model& model, const Mat4& matrix) {
    return Model().Add(model, matrix);
}

// Scales about the origin, so offsets within the model shrink along with its parts.
Model InMetres(const Model& model) {
    return Transformed(model, TRS({}, {}, Vec3(MetresPerCentimetre)));
}

/// The opening reaches the ceiling, so the door brings the wall above it.
void AddDoor(BundleWriter& bundle) {
    constexpr float Ceiling = 239.2f, WallpaperSize = 240;
    const Vec3 size = f::OpenDoor.size;
    // The height is divided by the ceiling and not by that of the door, so the top of the lintel
    // comes to 1 and a point at 119.6 to 0.5.
    const Mat4 intoUnitBox = TRS({}, {}, 1.f / WithY(size, Ceiling));

    // Fills the height between the door and the ceiling. The tile size matches wall pictures of
    // 2.4 metres.
    const Shape lintel = Box(WithY(size, Ceiling - size.y)).Moved({0, size.y, 0}).WithTiledUvs(WallpaperSize);
    const Shape stops = Block({1, size.y - 3, 2}, {size.x / 2 - 3.5f, 0, 2.5f}, Oak).MirroredInX();

    Json door =
        bundle.AddModel(Folder + "Door", Transformed(DoorFrame(size).Add("interior/Wall.json", lintel), intoUnitBox));
    // The stops are a separate child, but share the matrix of the frame and so stay aligned with
    // it.
    door["children"] = Json::array({bundle.AddModel(Folder + "DoorStops", Transformed({Wooden, stops}, intoUnitBox))});
    bundle.AddJson(Folder + "Door.json", door);
}

void AddBathroom(BundleWriter& bundle) {
    const Vec3 tub = f::Bathtub.size;
    // The scale applies first, along the tub's own axes, then the turn, then the shift. Width and
    // depth become 1 while the height stays in centimetres, hence the drop by half the unscaled
    // height.
    const Mat4 tubInPlan = TRS({0, -tub.y / 2, 0}, Euler(0, 90, 0), {1 / tub.x, 1, 1 / tub.z});
    bundle.AddTemplate(Folder + "Tub", Transformed(Bathtub(), tubInPlan));
    bundle.AddTemplate(Folder + "Toilet", Transformed(Toilet(), TRS({0, -f::Toilet.size.y / 2, 0})));
    // The right-hand matrix applies first: it brings the tap to the origin, and the half turn then
    // leaves it there. In the other order the tap would end up elsewhere.
    bundle.AddTemplate(Folder + "Basin", Transformed(WashBasin(), TRS({}, Euler(0, 180, 0)) * TRS(-f::WashBasinTap)));
}

/// The mesh stands on end, and its object lays it down.
void AddBed(BundleWriter& bundle, const std::string& name, const Model& bed) {
    // This turn and the opposite one on the child cancel out, so the bed appears as built. Change
    // them only together.
    Json child = bundle.AddModel(Folder + name, Transformed(bed, TRS({}, Euler(-90, 0, 0))));
    child["rotation"] = {90, 0, 0};
    // The mesh itself stays in centimetres; the child scales it, and the parent written below
    // carries no transform.
    child["scale"] = {MetresPerCentimetre, MetresPerCentimetre, MetresPerCentimetre};
    bundle.AddJson(Folder + name + ".json", {{"children", Json::array({child})}});
}

void AddBeds(BundleWriter& bundle) {
    const Vec3 bed = f::DoubleBed.size, stand = f::Nightstand.size;
    Model large = Bed(bed, Clay);
    // Leaves 2 cm between bed and stand, and sets the back of the stand 1 cm in front of the head
    // end. For a bed 200 long and a stand 40 deep, z is -79.
    for (const float side : {-1.f, 1.f})
        large.Add(Nightstand(), TRS({side * (bed.x + stand.x + 4) / 2, 0, (stand.z - bed.z) / 2 + 1}));

    AddBed(bundle, "BedLarge", large);
    AddBed(bundle, "BedSmall", Bed(f::SingleBed.size, Teal));
}

/// Models have no parts for what stands around a couch, so it brings that along.
Model Couch() {
    constexpr float Legroom = 40;
    // Everything is measured from the plane z = 0, which the backs of sofa and picture touch. With
    // a sofa 90 deep and a table 60 deep, the table's centre lies at 90 + 40 + 30 = 160.
    const Vec3 sofa = f::Sofa.size, table{0, 0, sofa.z + Legroom + f::CoffeeTable.size.z / 2};

    Model couch = Transformed(Sofa(), TRS({0, 0, sofa.z / 2}));
    couch.Add(Picture(), TRS({0, 0, f::Picture.size.z / 2}));
    return couch.Add(Rug(), TRS(table)).Add(CoffeeTable(), TRS(table));
}

void GenerateModelTemplates(BundleWriter& bundle) {
    AddDoor(bundle);
    AddBathroom(bundle);
    AddBeds(bundle);
    bundle.AddTemplate(Folder + "Couch", InMetres(Couch()));
    bundle.AddTemplate(Folder + "Table_S", InMetres(DiningTable(f::Table.size.x, 2)));
    bundle.AddTemplate(Folder + "Table_L", InMetres(DiningTable(185, 3)));
}

const Generator modelTemplates("interior models", GenerateModelTemplates);

}  // namespace
}  // namespace plinth::content::interior
