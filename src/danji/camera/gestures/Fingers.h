#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Event.h"

#include <vector>

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::danji {

/// The fingers that are on the scene, in the order in which they landed. All are forgotten once the pointer is over the
/// user interface.
class Fingers : public Tracked {
public:
    void Listen(IInputManager& input);
    /// Once a frame, before they are read.
    void Update();

    int Count() const { return int(touches.size()); }
    const Touch& operator[](int index) const { return touches[index]; }
    /// The first finger's movement in this frame; zero without one.
    Vec2 Delta() const { return touches.empty() ? Vec2() : touches.front().deltaPosition; }
    /// Of the first two.
    Vec2 Middle() const { return (touches[0].position + touches[1].position) / 2.f; }
    float Gap() const { return Distance(touches[0].position, touches[1].position); }
    /// The movement of the one of them that moved less, in pixels.
    float LeastMovement() const { return std::min(Length(touches[0].deltaPosition), Length(touches[1].deltaPosition)); }
    /// Whether the finger that left last was lifted, rather than taken by the system or by the interface.
    bool Lifted() const { return lifted; }

    /// A finger has landed or left, so whatever gesture was being made is over.
    Event<> changed;

private:
    void OnTouchDown(const Touch& touch);
    void OnTouch(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    void OnTouchOverUI(const Touch& touch);

    std::vector<Touch> touches;
    bool lifted = false;
};

}  // namespace plinth::danji
