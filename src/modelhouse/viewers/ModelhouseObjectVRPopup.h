#pragma once

#include "engine/render/Material.h"
#include "modelhouse/walkthrough/ModelhouseUIPopup.h"

#include <functional>
#include <vector>

namespace plinth::inline ui {
class IUICollection;
}

namespace plinth::modelhouse {

/// What a type beacon of the tour opens: the type viewer on the beacon's models. The beacon sets the templates; the
/// viewer ends the beacon's interaction through `endInteraction` when it closes, by default the beacon's own.
class ModelhouseObjectVRPopup : public ModelhouseUIPopup {
public:
    using ModelhouseUIPopup::Construct;
    void Construct(IUICollection& collection) { uiCollection = &collection; }
    void Describe(Fields& fields) override;

    /// Opens the viewer first, so that its view is recorded before the beacon's click.
    void PopUp() override;

    std::vector<Ref<SceneObject>> modelTemplates, roomTypeTemplates;
    Ref<SceneObject> roomTypePlaneTemplate, enviromentObjects;
    MaterialPtr windowViewTransparentMaterial;
    std::function<void()> endInteraction;
};

}  // namespace plinth::modelhouse
