#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline framework {

/// The exit scene's one component. When it starts, it hands control back to the host.
class ExitApp : public Component {
    void Start() override;
};

}  // namespace plinth::inline framework
