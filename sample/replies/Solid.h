#pragma once

#include "sample/model/Plan.h"

#include <string>

namespace plinth::sample {

/// The order of a wall's six vertices, seen from outside. The viewer lays its textures out by it.
enum class WallOrder {
    /// Room types and units: bottom right, bottom left, top left; top left, top right, bottom right.
    Facade,
    /// Everything else: bottom right, bottom left, top left; top right, bottom right, top left.
    Plain,
};

/// A triangle list whose faces are clockwise from outside, as the replies carry it.
class Solid {
public:
    explicit Solid(WallOrder order = WallOrder::Plain) : order(order) {}

    Solid& Walls(const Footprint& footprint, float bottom, float top);
    Solid& Top(const Footprint& footprint, float height);
    Solid& Bottom(const Footprint& footprint, float height);
    /// Walls and top.
    Solid& Box(const Footprint& footprint, float bottom, float top);

    /// East, north and up of each point.
    const std::vector<float>& Values() const { return values; }
    std::string Base64() const;

private:
    void AddQuad(Vec3 bottomRight, Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight);

    WallOrder order;
    std::vector<float> values;
};

/// East and north of each point.
std::string FlatBase64(const std::vector<Vec2>& points);

}  // namespace plinth::sample
