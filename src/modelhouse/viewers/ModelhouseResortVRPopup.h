#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace plinth::inline ui {
class IUICollection;
}

namespace plinth::modelhouse {

/// What the resort's beacon opens: the resort viewer over the scene's own resort and its surroundings.
class ModelhouseResortVRPopup : public Component {
public:
    void Construct(IUICollection& collection) { uiCollection = &collection; }
    void Describe(Fields& fields) override;

    /// Opens the viewer, and counts the beacon's click once it has recorded its view.
    void PopUp();

    /// By default the scene's "Resort" and "ResortEnvironment".
    Ref<SceneObject> resortModel, enviromentObjects;
    /// Ends the interaction of the beacon that opened the viewer, when one did.
    std::function<void()> endInteraction;

private:
    IUICollection* uiCollection = nullptr;
};

}  // namespace plinth::modelhouse
