#pragma once

#include "engine/scene/Ref.h"

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::modelhouse {

class SpeechBubble;

/// Finds the bubble that floats over a beacon or a guide, once the tour has put its bubbles up.
class ISpeechBubbleFinder {
public:
    /// The bubble of the beacon or guide `owner`; none before the tour or for an object without one.
    virtual Ref<SpeechBubble> GetSpeechBubble(const SceneObject& owner) const = 0;

protected:
    ~ISpeechBubbleFinder() = default;
};

}  // namespace plinth::modelhouse
