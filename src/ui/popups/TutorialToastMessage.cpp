/*
 * Starts the toast, then puts in the texts and icon that are not empty and sets the height.
 */
#include "ui/popups/TutorialToastMessage.h"

#include "engine/canvas/RectTransform.h"

namespace plinth::inline ui {

void TutorialToastMessage::Begin(const UIParam& param) {
    Toast::Begin(param);
    const auto* toast = param.As<TutorialToastMessageUIParam>();
    // Without its own parameter the toast still plays, with the contents and height it had.
    if (!toast)
        return;

    SetMessage("BeginMessageText", toast->BeginMessage);
    SetMessage("EndMessageText", toast->EndMessage);
    if (!toast->Image.empty())
        SetImage("Icon", toast->Image);
    Object().Require<RectTransform>("price_default_state").SetAnchoredPosition({0, toast->Y});
}

}  // namespace plinth::inline ui
