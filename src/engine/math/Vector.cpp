/*
 * Damps, turns, measures and hashes vectors without keeping state: the speed of a damped motion
 * lives in the caller's `velocity`, which has to be handed back on the next call.
 */
#include "engine/math/Vector.h"

#include "engine/math/Rotation.h"

#include <algorithm>
#include <functional>

namespace plinth::inline engine {

namespace {

template <Vector V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a `smoothTime` of zero from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const V offset = current - target;
    const V drift = (velocity + stiffness * offset) * deltaTime;
    // A critically damped spring solved exactly: offset 10 at rest, `smoothTime` 1 and `deltaTime`
    // 0.5 give (10 + 10) * 0.368, about 7.4.
    const V nextOffset = (offset + drift) * decay;

    // An offset that now points the other way has passed the target, so the motion ends there.
    const bool overshoots = Dot(offset, nextOffset) < 0;
    velocity = overshoots ? V(0) : (velocity - stiffness * drift) * decay;
    return overshoots ? target : target + nextOffset;
}

}  // namespace

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), axis::Forward);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (t >= 1)
        return to;
    // Without two directions there is no turn to make, so the vectors are blended directly.
    if (Length(from) <= VectorTolerance || Length(to) <= VectorTolerance)
        return Lerp(from, to, t);
    return Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

std::size_t Vec3Hash::operator()(Vec3 v) const {
    const std::hash<float> hash;
    return (hash(v.x) * 31 + hash(v.y)) * 31 + hash(v.z);
}

}  // namespace plinth::inline engine
