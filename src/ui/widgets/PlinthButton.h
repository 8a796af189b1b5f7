#pragma once

#include "engine/canvas/widgets/Button.h"

namespace plinth::inline ui {

/// A button that can give up its click for good once the finger has slid off it.
class PlinthButton : public Button {
public:
    /// Makes it look unpressed at once.
    void Unpress() { ResetState(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    bool useReleaseOnExit = false;
    bool forceReleased = false;
};

}  // namespace plinth::inline ui
