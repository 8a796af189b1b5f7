#pragma once

#include "framework/input/TouchHandlerList.h"

#include <map>
#include <optional>

namespace plinth::inline framework {

/// Hands each frame's touches to the scene's handlers, unless the pointer is over the user interface.
class InputTouchHandler {
public:
    void Do();
    void Clear();

    TouchHandlerList down, held, up, drag, overUI;

private:
    struct UiProbe {
        Vec2 position;
        bool blocked;
    };

    void Dispatch(std::span<const Touch> began, std::span<const Touch> moved, std::span<const Touch> ended);
    std::vector<Touch> Drags(std::span<const Touch> moved) const;
    bool IsPointerOverUI();

    /// The fingers that went down on the scene, each with its latest movement.
    std::map<int, Vec2> fingers;
    std::optional<UiProbe> lastProbe;
};

}  // namespace plinth::inline framework
