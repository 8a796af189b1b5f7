#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Event.h"

namespace plinth::inline engine {

/// The surface that the engine draws on, in pixels from the bottom left.
struct ScreenMetrics {
    IVec2 size{540, 960};
    /// What notches and system bars leave free.
    Rect safeArea{{0, 0}, {540, 960}};
    float dpi = 320;
    /// Of the on-screen keyboard; 0 while it is hidden.
    int keyboardHeight = 0;

    bool operator==(const ScreenMetrics&) const = default;
};

/// The present screen.
class Screen {
public:
    static const ScreenMetrics& Metrics();
    static int Width() { return Metrics().size.x; }
    static int Height() { return Metrics().size.y; }
    static Vec2 Size() { return Metrics().size; }

    /// For the host.
    static void Set(const ScreenMetrics& metrics);
    /// A screen without notches.
    static void Resize(IVec2 size) { Set({.size = size, .safeArea = {{0, 0}, size}}); }
    static Event<>& Changed();

private:
    ScreenMetrics metrics;
    Event<> changed;
};

}  // namespace plinth::inline engine
