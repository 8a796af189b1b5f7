/*
 * Shows a caption whose single countdown, set in Begin and run down in Do, drives both the fade
 * and the closing.
 */
#include "ui/popups/RoomPresentation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Time.h"

namespace plinth::inline ui {
namespace {

constexpr float HoldSeconds = 1.5f, FadeSeconds = 0.5f;

}  // namespace

void RoomPresentation::SetData(const std::string& title, const std::string& description) {
    SetText("Title", title);
    SetText("Description", description);
}

void RoomPresentation::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    remaining = HoldSeconds + FadeSeconds;
    Object().GetOrAddComponent<CanvasGroup>().alpha = 1;
}

void RoomPresentation::Do() {
    if (!IsVisible())
        return;

    remaining -= Time::Delta();
    // From 2 seconds down to 0.5 the ratio is clamped to 1; with 0.25 left, alpha is 0.5.
    Object().Require<CanvasGroup>().alpha = Clamp01(remaining / FadeSeconds);
    if (remaining <= 0)
        Close();
}

void RoomPresentation::Close() {
    // Begin leaves the texts alone, so old ones would show at the next opening.
    SetData("", "");
    ScreenUI::Close();
}

}  // namespace plinth::inline ui
