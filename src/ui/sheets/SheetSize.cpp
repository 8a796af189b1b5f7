/*
 * Keeps the sheet's rectangle and the web view's top margin in step. Resize runs a task that calls
 * SetSize frame by frame, so limits, toolbar commands and the change event work alike for jumps
 * and for animated moves. Heights are canvas units while margins are pixels, and Scale converts
 * between them.
 */
#include "ui/sheets/SheetSize.h"

#include "engine/async/Waits.h"
#include "engine/canvas/Canvas.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/web/WebView.h"
#include "ui/helpers/UiHelper.h"
#include "ui/sheets/SheetPage.h"

namespace plinth::inline ui {
namespace {

constexpr float ToolbarShare = 0.95f;
constexpr float UnitsPerSecond = 1000;

}  // namespace

float SheetSize::Scale() const {
    return rect->Object().GetComponentInParent<Canvas>()->ScaleFactor();
}

float SheetSize::HeightBelow(float margin) const {
    return (Screen::Size().y - margin) / Scale();
}

void SheetSize::SetSize(float height, Minimum minimum) {
    if (minimum == Minimum::Respect)
        height = std::max(height, MinimumHeight);
    // On a screen of 2400 pixels at scale 2, the negative margin raises the limit from 1200 units
    // to 1250.
    height = std::min(height, HeightBelow(-ResilenceMargin));

    const float previous = Height();
    rect->SetHeight(height);
    page.View().SetMargins({.top = int(UiHelper::ScreenDpiRatio() * (Screen::Size().y - height * Scale()))});

    const float threshold = HeightBelow(0) * ToolbarShare;
    // Only a crossing sends: with a threshold of 1140, going from 1100 to 1150 does, from 1150 to
    // 1180 does not.
    if ((previous < threshold && height > threshold) || (previous > threshold && height < threshold)) {
        FullScreen = height > threshold;
        page.SendCommand(FullScreen ? "showToolbar" : "hideToolbar");
    }
    heightChanged.Raise(height);
}

void SheetSize::Resize(float goal, Minimum minimum, std::function<void()> onComplete) {
    StopResize();
    resize.Run(ChangeSizeTo(goal, minimum, std::move(onComplete)));
}

Task<> SheetSize::ChangeSizeTo(float goal, Minimum minimum, std::function<void()> onComplete) {
    float current = Height();
    const float duration = std::abs(goal - current) / UnitsPerSecond;
    // When the goal is the present height, the duration is 0 and the loop, with its division, is
    // skipped.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // Easing from the height reached so far, not from the start, makes the sheet settle softly.
        current = SmoothStep(current, goal, elapsed / duration);
        SetSize(current, minimum);
        co_await NextFrame();
    }
    // The loop may end short of the goal, so the last step sets it exactly.
    SetSize(goal, minimum);
    if (onComplete)
        onComplete();
}

}  // namespace plinth::inline ui
