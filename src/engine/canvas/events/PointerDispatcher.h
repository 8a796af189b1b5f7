#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/scene/Ref.h"

#include <map>
#include <span>

namespace plinth::inline engine {

class SceneObject;
struct Touch;

/// Turns the touches of each frame into calls of `IPointerHandler` and `IDragHandler`.
class PointerDispatcher {
public:
    void Dispatch(std::span<const Touch> touches);

private:
    /// A finger that landed on a canvas.
    struct Press {
        Ref<SceneObject> pressed, dragTarget;
        bool inside = true, dragging = false;
    };

    static Press Begin(const PointerEvent& event, bool pinch);
    static void Move(Press& press, const PointerEvent& event);
    static void End(const Press& press, PointerEvent event, bool mayClick);

    /// By finger.
    std::map<int, Press> presses;
};

}  // namespace plinth::inline engine
