#pragma once

#include "engine/scene/SceneObject.h"
#include "modelhouse/core/ModelhouseTypes.h"

namespace plinth::modelhouse {

/// Beside a trigger volume of the scene: asks for `EventType` whenever anything comes into it, each time it does.
class ModelhouseSceneControlEvent : public Component {
public:
    void Describe(Fields& fields) override;

    SceneControlEventType EventType = SceneControlEventType::OpenInfinityWallDoor;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace plinth::modelhouse
