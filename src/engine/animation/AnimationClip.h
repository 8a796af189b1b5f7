#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <string>
#include <vector>

namespace plinth::inline engine {

/// What a track drives.
enum class AnimatedProperty {
    X,
    Y,
    Width,
    Height,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    Color,
    Fill,
    Active,
    Position,
    EulerAngles
};
constexpr auto EnumNames(AnimatedProperty) {
    return std::array{"x",        "y",     "width", "height", "scale",  "scaleX",   "scaleY",
                      "rotation", "alpha", "color", "fill",   "active", "position", "eulerAngles"};
}

/// Whether a property takes more than one number.
constexpr bool IsVector(AnimatedProperty property) {
    using enum AnimatedProperty;
    return property == Color || property == Position || property == EulerAngles;
}

/// How a value moves from one key to the next.
enum class Ease { Out, In, InOut, Back, Linear };
constexpr auto EnumNames(Ease) {
    return std::array{"out", "in", "inOut", "back", "linear"};
}

/// Where a key's ease has come by a fraction `t` of the way to the next key.
float Eased(Ease ease, float t);

/// One property of one object over time. A number or flag is the value's x; a colour takes all four, and a position or
/// a set of angles three.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec4 value;
    };

    /// Empty for the animator's own object.
    std::string target;
    AnimatedProperty property{};
    /// In order of time, and never empty.
    std::vector<Key> keys;
    /// The keys' times are fractions of the clip's length instead of seconds.
    bool relative = false;

    /// `start` stands in for a missing key at time 0.
    Vec4 Sample(float seconds, float length, Ease ease, Vec4 start) const;
};

/// Tracks and events that play together.
struct AnimationClip {
    struct TimedEvent {
        float time = 0;
        std::string text;
    };

    float length = 0;
    Ease ease = Ease::Out;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<TimedEvent> events;
};

}  // namespace plinth::inline engine
