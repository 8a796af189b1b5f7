#pragma once

#include "content/kit/BundleWriter.h"
#include "engine/assets/Image.h"
#include "engine/assets/Json.h"

namespace plinth::content::modelhouse {

/// Stands models about the scene. Each is written to the bundle once and copied wherever it stands.
class Stager {
public:
    explicit Stager(BundleWriter& bundle) : bundle(bundle) {}

    /// Models of content/interior are in centimetres. One that `blocks` stands in visitors' way: it lies on the wall
    /// layer with a box around it, which the walk-through keeps clear of.
    void Define(const std::string& name, const Model& model, bool centimetres, bool blocks);
    bool Defines(const std::string& name) const { return pieces.contains(name); }

    /// A copy of the model `name` at `position` on the floor, turned by `yaw` degrees.
    Json Place(const std::string& name, Vec3 position, float yaw = 0) const;

    BundleWriter& bundle;

private:
    std::map<std::string, Json> pieces;
};

/// A named object holding `children`.
Json Group(const std::string& name, Json children);

/// `node` placed at `position`, turned by `yaw` degrees.
Json At(Json node, Vec3 position, float yaw = 0);

/// A flat picture `size` metres, centred on its origin and seen from +z, with a material of its own: a sign, a
/// screen or a board. One that `glows` is unlit.
Json Picture(BundleWriter& bundle, const std::string& name, const Image& image, Vec2 size, bool glows);

}  // namespace plinth::content::modelhouse
