#include "modelhouse/walkthrough/ModelhousePlayerController.h"

#include "modelhouse/core/ModelhouseTypes.h"

namespace plinth::modelhouse {

SceneObject& ModelhousePlayerController::SetPlayer(SceneObject& characterTemplate) {
    TemplateName = characterTemplate.Name();
    SceneObject& copy = Instantiate(characterTemplate, Object());
    copy.SetName("Player");
    copy.SetLayerRecursively(LayerIndex(ModelHouseLayer::ModelhouseCharacter));
    Player = copy;
    return copy;
}

void ModelhousePlayerController::SetPlayerPosition(Vec3 position) {
    if (Player)
        Player->SetPosition(position);
}

void ModelhousePlayerController::SetPlayerRotation(Quat rotation) {
    if (Player)
        Player->SetRotation(rotation);
}

void ModelhousePlayerController::End() {
    Destroy(Player);
    Player = nullptr;
}

}  // namespace plinth::modelhouse
