#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Event.h"
#include "engine/system/Host.h"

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

    /// The turn that the screen is in, as the host was last asked for.
    static Orientation CurrentOrientation() { return Requested().orientation; }
    static const OrientationRequest& Requested();
    /// Holds the screen in one turn, with automatic rotation off.
    static void SetOrientation(Orientation orientation);
    /// Lets the screen follow the device among the allowed turns.
    static void SetAutoRotation();
    /// Whether automatic rotation may take this turn.
    static void AllowAutoRotation(Orientation turn, bool allowed);
    /// For the host: how the device is held.
    static void SetDeviceOrientation(Orientation turn);
    static Orientation DeviceOrientation();

private:
    /// Tells the host of a changed request, and turns the screen with automatic rotation.
    void Update(OrientationRequest wanted);

    ScreenMetrics metrics;
    Event<> changed;
    OrientationRequest request;
    Orientation device = Orientation::Portrait;
};

}  // namespace plinth::inline engine
