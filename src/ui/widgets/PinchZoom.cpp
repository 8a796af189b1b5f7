/*
 * Works out a pinch on plain numbers, with no hold on the object being zoomed. A caller measures
 * the fingers' step with Growth, gives it to Zoom, then calls Pan, whose limits depend on the
 * scale that Zoom has left.
 */
#include "ui/widgets/PinchZoom.h"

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
    // The scale is already the new one here: going from 1 to 2 with the pointer 100 right of a
    // centred picture shifts it 50 left.
    position -= zoom * (pointer - screen / 2.f - position) / scale;
    return true;
}

void PinchZoom::Pan(Vec2 pan, Vec2 screen) {
    // At scale 2 a screen 1000 wide leaves 500 to move either way; at 1 or below there is no room
    // and the picture is held in the middle.
    const Vec2 room = glm::max(scale * screen - screen, Vec2(0)) / 2.f;
    position = glm::clamp(position + pan, -room, room);
}

}  // namespace plinth::inline ui
