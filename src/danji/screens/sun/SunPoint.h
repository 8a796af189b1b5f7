#pragma once

#include "ui/core/TagUI.h"

namespace plinth::danji {

/// A sun icon with its hour, which stays over a point of the sky.
class SunPoint : public TagUI {
public:
    void Initialize() override;

    /// Follows a point in the world, and hides while that is behind the main camera.
    void SetPosition(Vec3 position);
    /// In pixels.
    Vec2 ScreenPosition() const { return Object().Position(); }
    /// It is in front of the camera, and on the screen or not far off it.
    bool IsNearScreen() const;

    void Appear();
    bool HasAppeared() const;

private:
    Ref<SceneObject> panel;
};

}  // namespace plinth::danji
