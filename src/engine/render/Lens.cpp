/*
 * Works out how much a lens takes in at a given depth, and the matrix that projects it.
 */
#include "engine/render/Lens.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace plinth::inline engine {

Vec2 Lens::Extents(float depth, float aspect) const {
    return Vec2(aspect, 1) * (orthographic ? orthographicSize : depth * std::tan(fieldOfView / 2 * Deg2Rad));
}

Mat4 Lens::Projection(float aspect) const {
    // With 60 degrees and a near plane at 0.3, half the height is 0.3 * tan(30 degrees) = 0.173.
    const Vec2 half = Extents(nearClip, aspect);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

}  // namespace plinth::inline engine
