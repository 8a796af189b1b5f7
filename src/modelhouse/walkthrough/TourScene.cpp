#include "modelhouse/walkthrough/TourScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/walkthrough/ModelhouseCameraController.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

namespace plinth::modelhouse {

namespace {

Ref<SceneObject> Find(std::string_view name) {
    return Service<Scenes>().Find(name);
}

template <class Part = void>
bool Holds(std::string_view name) {
    const Ref<SceneObject> found = Find(name);
    if constexpr (std::is_void_v<Part>)
        return bool(found);
    else
        return found && found->GetComponent<Part>();
}

}  // namespace

// A bundle comes from outside: the scene is checked for all that the set-up, the character choice and the start of the
// tour take from it before anything is done with it, the references that they follow included, so that none of them
// can fail halfway.
std::vector<std::string_view> TourScene::MissingSceneParts() {
    const Ref<SceneObject> characters = Find("CharacterObjectsRoot");
    const Ref<SceneObject> rig = Find("ModelhouseCameraController");
    const Ref<ModelhouseCameraController> rigController =
        rig ? rig->GetComponent<ModelhouseCameraController>() : nullptr;
    const std::pair<std::string_view, bool> required[] = {
        {"ModelhousePlayerController", Holds<ModelhousePlayerController>("ModelhousePlayerController")},
        {"LightMappedPrefabs", Holds("LightMappedPrefabs")},
        {"ModelhouseCameraController", Holds<Camera>("ModelhouseCameraController") && rigController},
        // The camera that follows the avatar once the tour begins.
        {"ModelhouseCameraController.mainCamera", !rigController || rigController->mainCamera},
        {"ZoneSpotRoot", Holds("ZoneSpotRoot")},
        {"CharacterObjectsRoot", characters && characters->ChildCount() > 0},
        {"GlobalVolume", Holds<Volume>("GlobalVolume")},
        {"PointRoot/StartCharacterPoint", Holds("PointRoot/StartCharacterPoint")},
        {"LoginCharacterPoint", Holds("LoginCharacterPoint")},
    };
    std::vector<std::string_view> missing;
    for (const auto& [name, present] : required)
        if (!present)
            missing.push_back(name);
    return missing;
}

SceneObject& TourScene::Require(std::string_view name) {
    const Ref<SceneObject> found = Find(name);
    if (!found)
        throw MissingReference(fmt::format("The model house has no object \"{}\"", name));
    return *found;
}

Ref<ModelhousePlayerController> TourScene::TakePlayerController() {
    return PlayerController = Require("ModelhousePlayerController").GetComponent<ModelhousePlayerController>();
}

Ref<ModelhouseCameraController> TourScene::TakeCameraRig() {
    SceneObject& rig = Require("ModelhouseCameraController");
    MainCamera = rig.Require<Camera>();
    return CameraController = rig.GetComponent<ModelhouseCameraController>();
}

}  // namespace plinth::modelhouse
