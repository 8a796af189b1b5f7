#pragma once

#include "engine/animation/AnimationClip.h"

#include <optional>

namespace plinth::inline engine {

class FieldValue;

/// A clip of the animator's skeleton, and where it stands among the others of a blend.
struct AnimatorMotion {
    std::string clip;
    /// The value of the blend's parameter at which this clip plays alone and at its own pace.
    float at = 0;
    /// In seconds of the clip; raised while this motion weighs most.
    std::vector<AnimationClip::TimedEvent> events;
};

/// Enters a state while a float parameter lies beyond a bound.
struct AnimatorCondition {
    std::string parameter;
    bool above = true;
    float bound = 0;

    bool Holds(float value) const { return above ? value > bound : value < bound; }
};

/// A clip, and the ways into and out of it.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::vector<std::string> triggers;
    /// The states from which its triggers and condition work; empty for all.
    std::vector<std::string> from;
    std::string next;

    /// Clips of the skeleton, in order of `at`: one plays alone, more blend by the parameter `blend`.
    std::vector<AnimatorMotion> motions;
    std::string blend;
    /// The length is that of the first motion's clip.
    bool lengthOfClip = false;
    /// Seconds over which the skeleton moves from its last pose into this state's.
    float fade = 0;
    std::optional<AnimatorCondition> when;
};

/// A state machine as a template describes it: see docs/animation.md.
struct AnimatorLayer {
    std::string name;
    /// Never empty; the first is the default.
    std::vector<AnimatorState> states;

    /// Throws `AssetError` for a malformed description.
    static AnimatorLayer From(std::string name, const FieldValue& states);

    const AnimatorState* FindState(std::string_view stateName) const;
    bool HasTrigger(std::string_view trigger) const;
    /// The state that `trigger` leads to from `current`, or null.
    const AnimatorState* Follow(std::string_view trigger, const AnimatorState& current) const;
};

}  // namespace plinth::inline engine
