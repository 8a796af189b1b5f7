#pragma once

#include "engine/math/Rotation.h"
#include "engine/render/Lens.h"

#include <array>

namespace plinth::inline engine {

/// Where a camera is and what it sees, for one frame.
struct View {
    Vec3 position;
    Quat rotation;
    Lens lens;
    IVec2 pixels;

    float Aspect() const { return float(pixels.x) / float(pixels.y); }
    Vec3 Forward() const { return rotation * axis::Forward; }
    Mat4 WorldToView() const { return glm::mat4_cast(Inverse(rotation)) * TRS(-position); }
    Mat4 ViewProjection() const { return lens.Projection(Aspect()) * WorldToView(); }

    /// `viewport` runs from (0, 0) at the bottom left to (1, 1).
    Vec3 PointAt(Vec2 viewport, float depth) const {
        return position + rotation * Vec3((viewport * 2.f - 1.f) * lens.Extents(depth, Aspect()), depth);
    }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> Corners(float depth) const {
        return {PointAt({0, 0}, depth), PointAt({0, 1}, depth), PointAt({1, 1}, depth), PointAt({1, 0}, depth)};
    }
};

}  // namespace plinth::inline engine
