/*
 * Applies the brand colours of `ColorHelper.h` to widgets, where `hestara` chooses between the two
 * services.
 */
#include "framework/util/ColorHelper.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/widgets/Selectable.h"

namespace plinth::inline framework {

// Sets the normal, pressed and disabled colours together; the disabled one is the same for both
// services.
void ColorHelper::SetButtonColorSet(Selectable& button, bool hestara) {
    button.SetColors({.normal = hestara ? HestaraNormalButtonColor : NorvaleNormalButtonColor,
                      .pressed = hestara ? HestaraPressedButtonColor : NorvalePressedButtonColor,
                      .disabled = DisableButtonColor});
}

void ColorHelper::SetTextColor(Graphic& text, bool hestara) {
    text.SetColor(hestara ? HestaraTextColor : NorvaleTextColor);
}

}  // namespace plinth::inline framework
