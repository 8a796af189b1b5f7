/*
 * Writes the mark as a thin glowing disc under a named parent object. The model is in centimetres,
 * so the child is scaled by 0.01, which makes the radius 0.11 m, while the parent sets no scale of
 * its own.
 */
#include "content/interior/Parts.h"
#include "content/modelhouse/gallery/Gallery.h"

namespace plinth::content::modelhouse {

namespace {

constexpr Color Glow = Color::Hex(0x6FA8FF);
/// Centimetres, as the furniture is modelled.
constexpr float Radius = 11, Thickness = 1.2f;

}  // namespace

void AddPathMark(BundleWriter& bundle) {
    Json mark = bundle.AddModel("gallery/tour/PathMarkDisc",
                                Model(interior::Glowing, interior::Post(Radius, Thickness, {0, 2, 0}, Glow)));
    mark["name"] = "Disc";
    mark["scale"] = 0.01;
    mark["MeshRenderer"]["shadowMode"] = "Off";
    bundle.AddJson("gallery/tour/PathMark.json", Json{{"name", "PathMark"}, {"children", Json::array({mark})}});
}

}  // namespace plinth::content::modelhouse
