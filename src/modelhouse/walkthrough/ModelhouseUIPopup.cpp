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

}  // namespace plinth::modelhouse
