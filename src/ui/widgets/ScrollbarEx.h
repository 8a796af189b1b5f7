#pragma once

#include "engine/canvas/widgets/Scrollbar.h"

namespace plinth::inline ui {

/// A scrollbar that tells whether a finger is dragging it.
class ScrollbarEx : public Scrollbar {
public:
    void OnDrag(const PointerEvent& event) override {
        Scrollbar::OnDrag(event);
        Dragging = true;
    }

    void OnPointerUp(const PointerEvent& event) override {
        Scrollbar::OnPointerUp(event);
        Dragging = false;
    }

    bool Dragging = false;
};

}  // namespace plinth::inline ui
