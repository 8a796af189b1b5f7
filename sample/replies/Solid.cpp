/*
 * Gathers faces as a triangle list of floats and encodes their bytes as Base64. Walls, Top and
 * Bottom pass corners to AddQuad, which alone adds vertices, and return the solid so that calls
 * can be chained.
 */
#include "sample/replies/Solid.h"

#include "engine/system/Base64.h"

#include <bit>

namespace plinth::sample {
namespace {

static_assert(std::endian::native == std::endian::little, "Floats go on the wire as they lie in memory");

template <class T>
std::string Encode(const std::vector<T>& values) {
    // Copies the raw bytes, so for points Vec2 must hold its two floats and nothing else.
    return EncodeBase64({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
}

}  // namespace

Solid& Solid::Walls(const Footprint& footprint, float bottom, float top) {
    const Outline corners = footprint.Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder closes the loop: with four corners, the last wall joins corner 3 to corner
        // 0.
        const Vec2 left = corners[i], right = corners[(i + 1) % corners.size()];
        AddQuad(FromXZ(right, bottom), FromXZ(left, bottom), FromXZ(left, top), FromXZ(right, top));
    }
    return *this;
}

Solid& Solid::Top(const Footprint& footprint, float height) {
    const Outline c = footprint.Corners();
    // Runs round the corners the opposite way to Bottom, so that each faces outwards.
    AddQuad(FromXZ(c[1], height), FromXZ(c[0], height), FromXZ(c[3], height), FromXZ(c[2], height));
    return *this;
}

Solid& Solid::Bottom(const Footprint& footprint, float height) {
    const Outline c = footprint.Corners();
    AddQuad(FromXZ(c[0], height), FromXZ(c[1], height), FromXZ(c[2], height), FromXZ(c[3], height));
    return *this;
}

Solid& Solid::Box(const Footprint& footprint, float bottom, float top) {
    return Walls(footprint, bottom, top).Top(footprint, top);
}

std::string Solid::Base64() const {
    return Encode(values);
}

void Solid::AddQuad(Vec3 bottomRight, Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight) {
    const std::array facade{bottomRight, bottomLeft, topLeft, topLeft, topRight, bottomRight};
    const std::array plain{bottomRight, bottomLeft, topLeft, topRight, bottomRight, topLeft};
    // Height goes last. Both orders wind the same way and differ only in where the second triangle
    // starts.
    for (Vec3 point : order == WallOrder::Facade ? facade : plain)
        values.insert(values.end(), {point.x, point.z, point.y});
}

std::string FlatBase64(const std::vector<Vec2>& points) {
    return Encode(points);
}

}  // namespace plinth::sample
