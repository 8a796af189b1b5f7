#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline ui {

class SheetPage;

/// The height of a sheet that stands on the bottom of the screen, and with it the area of its page.
/// Heights are in canvas units.
class SheetSize {
public:
    /// How far a sheet may be pulled beyond the top of the screen, in pixels.
    static constexpr float ResilenceMargin = 100;

    enum class Minimum { Respect, Ignore };

    SheetSize(RectTransform& rect, SheetPage& page) : rect(rect), page(page) {}

    float Height() const { return rect->Height(); }
    /// Pixels to a canvas unit.
    float Scale() const;
    /// The height that leaves `margin` pixels free above the sheet.
    float HeightBelow(float margin) const;

    /// Also tells the page "showToolbar" or "hideToolbar" when the sheet passes 95% of the screen.
    void SetSize(float height, Minimum minimum);
    /// Stops any other resize, and moves from the present height to `goal`, at most a second for 1000 units.
    /// `onComplete` does not run if this one is stopped.
    void Resize(float goal, Minimum minimum, std::function<void()> onComplete = {});
    void StopResize() { resize.StopAll(); }
    bool IsResizing() const { return !resize.IsIdle(); }

    /// The height at which it rests.
    float InitialHeight = 0;
    float MinimumHeight = 0;
    /// Follows the toolbar commands; a sheet may also set it.
    bool FullScreen = false;
    Event<float> heightChanged;

private:
    Task<> ChangeSizeTo(float goal, Minimum minimum, std::function<void()> onComplete);

    Ref<RectTransform> rect;
    SheetPage& page;
    TaskScope resize;
};

}  // namespace plinth::inline ui
