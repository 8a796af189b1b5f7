/*
 * Computes the value of a track at a moment by finding the keys around it and easing between them.
 */
#include "engine/animation/AnimationClip.h"

namespace plinth::inline engine {
namespace {

// Overshoots by a tenth.
constexpr float BackTension = 1.70158f;

}  // namespace

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::In: return t * t * t;
    case Ease::InOut: return SmoothStep(0, 1, t);
    // With rest = 1 - t, this is 0 at t = 0, peaks near 1.1 at t = 0.58 and settles at 1.
    case Ease::Back: return 1 - (BackTension + 1) * rest * rest * rest + BackTension * rest * rest;
    case Ease::Linear: break;
    }
    return t;
}

Vec4 AnimationTrack::Sample(float seconds, float length, Ease ease, Vec4 start) const {
    Key previous{0, start};
    for (Key key : keys) {
        if (relative)
            key.time *= length;
        if (seconds < key.time) {
            // A flag has nothing between off and on, so it holds until the next key is reached.
            if (property == AnimatedProperty::Active)
                return previous.value;
            return previous.value +
                   (key.value - previous.value) * Eased(ease, InverseLerp(previous.time, key.time, seconds));
        }
        previous = key;
    }
    return previous.value;
}

}  // namespace plinth::inline engine
