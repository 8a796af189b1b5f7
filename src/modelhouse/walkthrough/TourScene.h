#pragma once

#include "engine/scene/Ref.h"

#include <string_view>
#include <vector>

namespace plinth::inline engine {
class Camera;
class SceneObject;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseCameraController;
class ModelhousePlayerController;

/// The parts of the model house's scene that the tour runs on, found by name when the scene is set up, and what the
/// scene must hold for that.
class TourScene {
public:
    /// The objects, their components or the references these follow, that the set-up, the character choice and the
    /// start of the tour take from the scene and that it lacks; none when it can be toured.
    static std::vector<std::string_view> MissingSceneParts();
    /// The object of that name in the scene, which must be there.
    static SceneObject& Require(std::string_view name);

    /// Takes the avatar's controller, and then the camera rig, from a scene that lacks none of them.
    Ref<ModelhousePlayerController> TakePlayerController();
    Ref<ModelhouseCameraController> TakeCameraRig();

    /// The avatar's controller, from the set-up on.
    Ref<ModelhousePlayerController> GetPlayerController() const { return PlayerController; }
    /// The camera rig, from the set-up on.
    Ref<ModelhouseCameraController> GetCameraController() const { return CameraController; }
    /// The camera of the rig, which draws the tour; from the set-up on.
    Ref<Camera> ModelhouseCamera() const { return MainCamera; }

private:
    Ref<ModelhousePlayerController> PlayerController;
    Ref<Camera> MainCamera;
    Ref<ModelhouseCameraController> CameraController;
};

}  // namespace plinth::modelhouse
