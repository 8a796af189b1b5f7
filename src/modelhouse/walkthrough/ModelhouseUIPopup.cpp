#include "modelhouse/walkthrough/ModelhouseUIPopup.h"

#include "modelhouse/walkthrough/ModelhouseInteraction.h"

namespace plinth::modelhouse {

Ref<ModelhouseInteraction> ModelhouseUIPopup::Interaction() const {
    return Object().GetComponent<ModelhouseInteraction>();
}

std::function<void()> ModelhouseUIPopup::EndInteractionAction() const {
    return [beacon = Interaction()] {
        if (beacon)
            beacon->EndInteraction();
    };
}

std::function<void()> ModelhouseUIPopup::CoverTourUntilEnd(const TourCover& parts) const {
    const Ref<ModelhouseInteraction> beacon = Interaction();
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
