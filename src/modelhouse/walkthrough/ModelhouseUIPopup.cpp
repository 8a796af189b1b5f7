/*
 * Builds the closing actions that a popup's screen is given; they capture what they need and not
 * the popup itself.
 */
#include "modelhouse/walkthrough/ModelhouseUIPopup.h"

#include "modelhouse/walkthrough/ModelhouseInteraction.h"

namespace plinth::modelhouse {

Ref<ModelhouseInteraction> ModelhouseUIPopup::Beacon() const {
    return Object().GetComponent<ModelhouseInteraction>();
}

std::function<void()> ModelhouseUIPopup::EndInteractionAction() const {
    return [beacon = Beacon()] {
        if (beacon)
            beacon->EndInteraction();
    };
}

std::function<void()> ModelhouseUIPopup::CoverTourUntilEnd(const TourCover& parts) const {
    const Ref<ModelhouseInteraction> beacon = Beacon();
    // Without a beacon nothing is covered, so the action has nothing to undo.
    if (!beacon)
        return [] {};
    tourCovering->CoverTour(parts);
    return [tour = tourCovering, parts, beacon] {
        tour->UncoverTour(parts);
        if (beacon)
            beacon->EndInteraction();
    };
}

}  // namespace plinth::modelhouse
