#pragma once

#include "engine/animation/AnimationClip.h"

#include <optional>

namespace plinth::inline engine {

class FieldValue;

/// A clip, and the ways into and out of it.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::vector<std::string> triggers;
    /// The states from which its triggers work; empty for all.
    std::vector<std::string> from;
    std::string next;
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
