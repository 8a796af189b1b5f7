#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace plinth::inline engine {

/// Clicked when a finger lands on it and leaves the screen on it.
class Button : public Selectable {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (Responds())
            clicked.Raise();
    }

    Event<> clicked;
};

}  // namespace plinth::inline engine
