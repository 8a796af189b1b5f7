#include "ui/widgets/UIZoomAndPanner.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"

namespace plinth::inline ui {

namespace {

/// In halves of the screen's width and height.
float Spread(Vec2 a, Vec2 b) {
    return Length((a - b) / (Screen::Size() / 2.f));
}

}  // namespace

void UIZoomAndPanner::Reset() {
    target->Object().SetLocalScale(Vec3(1));
    target->SetAnchoredPosition({});
}

void UIZoomAndPanner::Describe(Fields& fields) {
    fields("target", target);
    fields("minScale", minScale);
    fields("maxScale", maxScale);
    fields("speed", speed);
}

void UIZoomAndPanner::Update() {
    if (target->Object().LocalScale().x > minScale)
        isZoomed = true;
    const Input& input = Service<Input>();
    const std::span<const Touch> touches = input.Touches();
    if (touches.size() == 1) {
        ZoomAndPan(input.Wheel(), touches[0].deltaPosition);
    } else if (touches.size() == 2) {
        const Touch &a = touches[0], &b = touches[1];
        const float growth =
            Spread(a.position, b.position) - Spread(a.position - a.deltaPosition, b.position - b.deltaPosition);
        ZoomAndPan(speed * growth * target->Object().LocalScale().x, (a.deltaPosition + b.deltaPosition) / 2.f);
    }
}

void UIZoomAndPanner::ZoomAndPan(float zoom, Vec2 pan) {
    const float wanted = target->Object().LocalScale().x + zoom;
    const float scale = Clamp(wanted, minScale, maxScale);
    target->Object().SetLocalScale(Vec3(scale));

    Vec2 position = target->AnchoredPosition();
    if (scale == wanted)
        position -= zoom * (Service<Input>().MousePosition() - Screen::Size() / 2.f - position) / scale;

    if (isZoomed) {
        const Vec2 range = Screen::Size() * std::max(scale - 1, 0.f) / 2.f;
        position = glm::clamp(position + pan, -range, range);
    }
    target->SetAnchoredPosition(position);
}

}  // namespace plinth::inline ui
