#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline framework {

/// What the loading scene shows while a mode scene starts up. Each mode has its own.
class LoadingIntroPlayer : public Component {
public:
    /// The loading scene is unloaded when this finishes, or when the intro has destroyed itself.
    virtual Task<> FadeOut() = 0;

    /// How much of the mode scene has loaded, 0 to 1.
    float progress = 0;
};

}  // namespace plinth::inline framework
