#pragma once

#include "engine/scene/SceneObject.h"
#include "modelhouse/core/TourCover.h"

#include <functional>

namespace plinth::inline ui {
class IUICollection;
}

namespace plinth::modelhouse {

class ModelhouseInteraction;

/// What a beacon opens once the avatar has reached it: it sits on the beacon's object beside its
/// `ModelhouseInteraction`, and each kind of exhibit derives its own. The screen it opens ends the beacon's interaction
/// in one way: the action that the popup puts in the screen's parameters as `Interaction`, which the screen calls once
/// when it closes, or hands on to a page that it opens in its stead.
class ModelhouseUIPopup : public Component {
public:
    /// Called before any hook, when the tour's scene is added.
    void Construct(IUICollection& ui, ITourCovering& tour) {
        uiCollection = &ui;
        tourCovering = &tour;
    }

    /// Opens the beacon's screen; the base opens nothing.
    virtual void PopUp() {}

protected:
    /// The beacon on the same object, or none.
    Ref<ModelhouseInteraction> Beacon() const;
    /// Ends the beacon's interaction, if the beacon is still there: what a screen calls when it closes.
    std::function<void()> EndInteractionAction() const;
    /// Covers `parts` of the tour now; the action gives them back and then ends the beacon's interaction.
    std::function<void()> CoverTourUntilEnd(const TourCover& parts) const;

    IUICollection* uiCollection = nullptr;

private:
    ITourCovering* tourCovering = nullptr;
};

}  // namespace plinth::modelhouse
