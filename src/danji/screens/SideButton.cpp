/*
 * Moves a button between two heights as the agent's card comes and changes. `Place` picks the
 * height on entry, and two subscriptions made in the constructor adjust it afterwards.
 */
#include "danji/screens/SideButton.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/Messages.h"
#include "danji/screens/ListingDetails.h"
#include "engine/canvas/RectTransform.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

namespace {

constexpr float AgentCardShrinkage = 121;

}  // namespace

SideButton::SideButton(const DanjiServices& services, RectTransform& button, Places heights)
    : services(services), rect(button), places(heights) {
    Dispatcher::Get<MessageChangeInquirableState>().Add(this, [this](bool inquirable) {
        // Only the news that an agent exists moves the button, and only in the window view; a
        // false value leaves it where it is.
        if (inquirable && this->services.manager.LastCameraState() == DanjiCameraState::WindowView)
            rect->SetAnchoredY(places.underAgentCard);
    });
    // The shift is relative to the current height: from -710 the button goes to -589.
    UiHelper::State().OnCloseAgentCard.Add(
        this, [this] { rect->SetAnchoredY(rect->AnchoredPosition().y + AgentCardShrinkage); });
}

void SideButton::Place() {
    const Ref<DanjiHoRenderer>& ho = services.selection.SelectedHo();
    // A card is expected if the complex has an agent or the unit has listings. With neither, or
    // with no unit and no agent, the button takes the `alone` height.
    const bool hasCard = services.manager.Details().InquirableDanji() || (ho && !ho->ItemDatas().empty());
    rect->SetAnchoredY(hasCard ? places.underAgentCard : places.alone);
}

}  // namespace plinth::danji
