#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Animator;
struct Touch;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::inline ui {

/// Base of the notices that stay for the length of their clip "ToastMessage@show" and then close themselves.
class Toast : public ScreenUI {
public:
    /// A toast given the touches ends early when a finger's movement changes from one frame to the next; one at rest
    /// never ends it.
    void Construct(IInputManager& input) { inputManager = &input; }
    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;
    bool IsLastLayer() const override { return true; }

    /// Ends it early.
    void Hide();

protected:
    /// Leaves the text as it is when `message` is empty.
    void SetMessage(std::string_view name, const std::string& message);

private:
    void OnTouch(const Touch& touch);

    Ref<Animator> animator;
    IInputManager* inputManager = nullptr;
    Vec2 lastMovement;
    bool hiding = false;
};

}  // namespace plinth::inline ui
