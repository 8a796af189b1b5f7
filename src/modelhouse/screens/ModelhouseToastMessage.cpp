/*
 * Opens as any Toast does, then fills in both texts; a parameter of another type leaves them
 * alone.
 */
#include "modelhouse/screens/ModelhouseToastMessage.h"

namespace plinth::modelhouse {

void ModelhouseToastMessage::Begin(const UIParam& param) {
    Toast::Begin(param);
    if (const auto* toast = param.As<ModelhouseToastMessageUIParam>()) {
        SetMessage("Title", toast->Title);
        SetMessage("Message", toast->Message);
    }
}

}  // namespace plinth::modelhouse
