#pragma once

#include "engine/render/Material.h"
#include "modelhouse/walkthrough/ModelhouseUIPopup.h"

#include <vector>

namespace plinth::modelhouse {

/// What a type beacon of the tour opens: the type viewer on the beacon's models. The beacon sets the templates; the
/// viewer ends the beacon's interaction when it closes.
class ModelhouseObjectVRPopup : public ModelhouseUIPopup {
public:
    void Describe(Fields& fields) override;

    /// Opens the viewer first, so that its view is recorded before the beacon's click.
    void PopUp() override;

    std::vector<Ref<SceneObject>> modelTemplates, roomTypeTemplates;
    Ref<SceneObject> roomTypePlaneTemplate, enviromentObjects;
    MaterialPtr windowViewTransparentMaterial;
};

}  // namespace plinth::modelhouse
