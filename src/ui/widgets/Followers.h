#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {
class Camera;
}

namespace plinth::inline ui {

/// Keeps an element of an overlay canvas over an object of the scene.
class FollowTargetObjectUI final : public Component {
public:
    void SetTarget(const Ref<Camera>& through, const Ref<SceneObject>& followed);

private:
    void LateUpdate() override;

    Ref<Camera> camera;
    Ref<SceneObject> target;
};

/// Takes the target's world position, along the chosen axes.
class FollowTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    bool FollowX = true, FollowY = true, FollowZ = true;
    Ref<SceneObject> Target;

private:
    void Update() override;
};

/// Turns its object towards the main camera, and then by an offset about its own axes.
class LookAtCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 RotateOffset;

private:
    void Update() override;
};

/// Gives its object, a camera, the target's placement just before that camera draws.
class TrackTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> Target;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Track();
};

}  // namespace plinth::inline ui
