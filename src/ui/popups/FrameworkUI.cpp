/*
 * Translates requests from the lower layers into calls on the screen collection and the shared UI
 * state, so those layers need not know any screen class. It stores nothing but the reference to
 * the collection, which must outlive it.
 */
#include "ui/popups/FrameworkUI.h"

#include "ui/core/IUICollection.h"
#include "ui/helpers/UiState.h"
#include "ui/popups/ErrorExitUI.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/RetryUI.h"

namespace plinth::inline ui {

void FrameworkUI::ChangeLoadingProgress(float progress) {
    UiHelper::State().ChangeLoadingProgress(progress);
}

void FrameworkUI::OpenRetry(RetryChoices choices) {
    screens.Open<RetryUI>(RetryUI::RetryUIParam{choices.retry, choices.exit, choices.goAnyway});
}

void FrameworkUI::CloseRetry() {
    screens.Close<RetryUI>();
}

void FrameworkUI::OpenErrorExit() {
    screens.Open<ErrorExitUI>();
}

void FrameworkUI::OpenMessageBox(Notice notice) {
    // An insistent notice can't be dismissed by touching outside the box.
    MessageBox::MessageBoxUIParam box{.Title = notice.title, .Desc = notice.text, .CloseTouchOut = !notice.insistent};
    // Buttons keep the order of the choices. A choice without an action becomes a plain close
    // button.
    for (const Choice& choice : notice.choices)
        box.Datas.push_back({.Text = choice.caption, .Action = choice.action, .CloseButton = !choice.action});
    screens.Open<MessageBox>(box);
}

}  // namespace plinth::inline ui
