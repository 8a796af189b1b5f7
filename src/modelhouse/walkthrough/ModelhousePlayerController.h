#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::modelhouse {

/// Turns the chosen character into the visitor's avatar: a copy under this object, on the characters' layer.
class ModelhousePlayerController : public Component {
public:
    /// Copies the template as "Player" and returns the copy.
    SceneObject& SetPlayer(SceneObject& characterTemplate);
    /// Empty before the tour and after `End`.
    Ref<SceneObject> GetPlayer() const { return Player; }
    /// The name of the template the avatar was copied from.
    const std::string& ModelTemplateName() const { return TemplateName; }

    void SetPlayerPosition(Vec3 position);
    void SetPlayerRotation(Quat rotation);

    /// Removes the avatar, if there is one.
    void End();

private:
    Ref<SceneObject> Player;
    std::string TemplateName;
};

}  // namespace plinth::modelhouse
