#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace plinth::danji {

class Fingers;

/// Tells from a few frames of movement what two fingers are doing, outside the complex view. It keeps to its answer
/// until all fingers have left.
class MultiTouch {
public:
    explicit MultiTouch(const Fingers& fingers) : fingers(fingers) {}

    /// Once a frame.
    void Update();
    /// During a pinch, how many pixels each finger has closed in since it was recognised; negative when they spread.
    std::optional<float> Pinch() const;

private:
    void Observe();
    MultiTouchInputState Classify(Vec2 span) const;

    const Fingers& fingers;
    MultiTouchInputState state = MultiTouchInputState::None;
    /// From the second finger to the first in the last frames in which both moved, oldest first.
    std::vector<Vec2> history;
    float startGap = 0;
};

}  // namespace plinth::danji
