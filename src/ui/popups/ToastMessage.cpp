/*
 * Fills in a notice's text and icon, then lays it out at the middle or the bottom, either fitted
 * to its text or with a fixed message width. The layout is rebuilt last, once the contents and
 * sizes are in.
 */
#include "ui/popups/ToastMessage.h"

#include "engine/canvas/layout/ContentSizeFitter.h"

namespace plinth::inline ui {
namespace {

constexpr float BottomOffset = 120;
constexpr float FullMessageWidth = 1000;

}  // namespace

void ToastMessage::Begin(const UIParam& param) {
    const auto& toast = param.Require<ToastMessageUIParam>();
    Toast::Begin(param);

    SetMessage("MessageText", toast.Message);
    SetActive("Image", !toast.Image.empty());
    if (!toast.Image.empty())
        SetImage("Icon", toast.Image);
    Place(toast);
}

void ToastMessage::Place(const ToastMessageUIParam& toast) {
    auto& panel = Object().Require<ContentSizeFitter>("price_default_state");
    const bool atBottom = toast.Position == ToastPosition::Bottom;
    const float level = atBottom ? 0 : 0.5f;
    // Equal vertical anchors and pivot put the panel's own edge or middle on that level: at the
    // bottom its lower edge sits 120 above the parent's, in the center the offset is 0.
    panel.Transform().SetAnchors({0, level}, {1, level});
    panel.Transform().SetPivot({0.5f, level});
    panel.Transform().SetAnchoredPosition({0, atBottom ? BottomOffset : 0});

    auto& message = Object().Require<ContentSizeFitter>("Message");
    panel.SetMode(AxisX, toast.FitMessage ? FitMode::Minimum : FitMode::Preferred);
    message.SetMode(AxisX, toast.FitMessage ? FitMode::Preferred : FitMode::Unconstrained);
    if (!toast.FitMessage)
        message.Transform().SetWidth(FullMessageWidth);
    panel.Transform().RebuildLayout();
}

}  // namespace plinth::inline ui
