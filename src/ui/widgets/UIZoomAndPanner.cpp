#include "ui/widgets/UIZoomAndPanner.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/system/Screen.h"

namespace plinth::inline ui {

Vec2 PinchZoom::Normalize(Vec2 screenPoint) {
    const Vec2 half = Screen::Size() / 2.f;
    return (screenPoint - half) / half;
}

float PinchZoom::Growth(const Touch& a, const Touch& b) {
    const float now = glm::distance(Normalize(a.position), Normalize(b.position));
    const float before =
        glm::distance(Normalize(a.position - a.deltaPosition), Normalize(b.position - b.deltaPosition));
    return now - before;
}

bool PinchZoom::Zoom(float zoom, float least, float most, Vec2 pointer, Vec2 screen) {
    const float wanted = scale + zoom;
    scale = Clamp(wanted, least, most);
    if (scale != wanted)
        return false;
    position -= zoom * (pointer - screen / 2.f - position) / scale;
    return true;
}

void PinchZoom::Pan(Vec2 pan, Vec2 screen) {
    const Vec2 room = glm::max(scale * screen - screen, Vec2(0)) / 2.f;
    position = glm::clamp(position + pan, -room, room);
}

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
        ZoomAndPan(speed * PinchZoom::Growth(a, b) * target->Object().LocalScale().x,
                   (a.deltaPosition + b.deltaPosition) / 2.f);
    }
}

void UIZoomAndPanner::ZoomAndPan(float zoom, Vec2 pan) {
    PinchZoom picture{target->Object().LocalScale().x, target->AnchoredPosition()};
    picture.Zoom(zoom, minScale, maxScale, Service<Input>().MousePosition(), Screen::Size());
    target->Object().SetLocalScale(Vec3(picture.scale));
    if (isZoomed)
        picture.Pan(pan, Screen::Size());
    target->SetAnchoredPosition(picture.position);
}

}  // namespace plinth::inline ui
