#pragma once

#include "modelhouse/walkthrough/ModelhouseUIPopup.h"

namespace plinth::modelhouse {

/// What the resort's beacon opens: the resort viewer over the scene's own resort and its surroundings. The viewer
/// ends the beacon's interaction when it closes.
class ModelhouseResortVRPopup : public ModelhouseUIPopup {
public:
    void Describe(Fields& fields) override;

    /// Opens the viewer first, so that its view is recorded before the beacon's click.
    void PopUp() override;

    /// By default the scene's resort, and the "ResortEnvironment" beside it.
    Ref<SceneObject> resortModel, enviromentObjects;
};

}  // namespace plinth::modelhouse
