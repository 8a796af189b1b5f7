#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline engine {

/// The room that something wants along one axis.
struct LayoutSize {
    float min = 0, preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// A component whose object has a natural size.
class ILayoutContent {
public:
    /// Widths are settled first, so a height may depend on the present width.
    virtual LayoutSize Measure(CanvasAxis axis) = 0;

protected:
    ~ILayoutContent() = default;
};

/// The service that runs layout groups and fitters, only where something has changed.
class Layout {
public:
    static void Invalidate(RectTransform& rect);
    /// Lays out everything from `rect` down, changed or not.
    static void RebuildTree(RectTransform& rect);
    /// Lays out all that was invalidated.
    void Flush();

    /// What the object's text or group, and its `LayoutElement`, ask for. Without either, its present size.
    static LayoutSize ContentSize(RectTransform& rect, CanvasAxis axis);
    /// Runs the object's fitter and group along one axis.
    static void Arrange(RectTransform& rect, CanvasAxis axis);

private:
    static void Rebuild(RectTransform& rect);

    std::vector<Ref<RectTransform>> queue;
};

/// The object's `T` if it is enabled, whether or not the object is active.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    T* component = object.TryGet<T>();
    return component && component->Enabled() ? component : nullptr;
}

}  // namespace plinth::inline engine
