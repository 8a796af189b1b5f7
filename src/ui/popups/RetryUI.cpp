/*
 * Wires three buttons to the opener's callbacks and hides those that have none.
 */
#include "ui/popups/RetryUI.h"

#include "engine/canvas/widgets/Button.h"

namespace plinth::inline ui {

void RetryUI::Begin(const UIParam& param) {
    const auto& choices = param.Require<RetryUIParam>();
    ScreenUI::Begin(param);
    Offer("RetryButton", choices.OnClickRetry);
    Offer("ExitButton", choices.OnClickExit);
    Offer("GoAnywayButton", choices.OnClickGoAnyway);
}

void RetryUI::Offer(std::string_view button, const Action& action) {
    // Begin runs on each opening, and a handler left from the last one would call back again.
    RemoveButtonClickEvent(button);
    AddButtonClickEvent(button, action);
    SetActive(button, bool(action));
}

}  // namespace plinth::inline ui
