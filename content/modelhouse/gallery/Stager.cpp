/*
 * Keeps one JSON node per model, so that a model is written to the bundle once and placed many
 * times. Define writes the model and stores its node, and Place hands out changed copies. The free
 * functions build and move nodes without that store.
 */
#include "content/modelhouse/gallery/Stager.h"

#include "content/kit/Shapes.h"
#include "content/modelhouse/gallery/Layers.h"
#include "engine/geometry/Mesh.h"

namespace plinth::content::modelhouse {

void Stager::Define(const std::string& name, const Model& model, bool centimetres, bool blocks) {
    Json node = bundle.AddModel("gallery/furnishings/" + name, model);
    if (centimetres)
        node["scale"] = 0.01;
    if (blocks) {
        // Measured in the model's own units, before the node's scale: a chair 80 cm wide gets a
        // box 80 wide beside a scale of 0.01.
        const Bounds bounds = model.ToMesh()->LocalBounds();
        const Vec3 center = bounds.Center(), size = bounds.Size();
        node["layer"] = layers::ModelhouseWall;
        node["BoxCollider"] = {{"center", {center.x, center.y, center.z}}, {"size", {size.x, size.y, size.z}}};
    }
    // A name that is already stored keeps its first node.
    pieces.emplace(name, std::move(node));
}

Json Stager::Place(const std::string& name, Vec3 position, float yaw) const {
    // Throws if `name` was never defined. The copy leaves the stored node as it was.
    Json node = pieces.at(name);
    node["position"] = {position.x, position.y, position.z};
    if (yaw != 0)
        node["rotation"] = {0, yaw, 0};
    return node;
}

Json Group(const std::string& name, Json children) {
    return {{"name", name}, {"children", std::move(children)}};
}

Json At(Json node, Vec3 position, float yaw) {
    node["position"] = {position.x, position.y, position.z};
    node["rotation"] = {0, yaw, 0};
    return node;
}

Json Picture(BundleWriter& bundle, const std::string& name, const Image& image, Vec2 size, bool glows) {
    const std::string texture = bundle.AddImage("gallery/textures/" + name + ".png", image);
    const std::string material = bundle.AddJson(
        "gallery/materials/" + name + ".json",
        glows ? Json{{"shader", "unlit"}, {"properties", {{"_BaseMap", texture}}}}
              : Json{{"base", "gallery/materials/Surface.json"}, {"properties", {{"_BaseMap", texture}}}});
    // Lowers the panel by half its height to centre it on the origin, then turns it to face +z.
    Json node = bundle.AddModel("gallery/furnishings/" + name,
                                Model(material, Panel(size).Moved({0, -size.y / 2, 0}).Rotated(0, 180, 0)));
    node["MeshRenderer"]["shadowMode"] = "Off";
    return node;
}

}  // namespace plinth::content::modelhouse
