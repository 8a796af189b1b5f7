#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Animator;
}

namespace plinth::inline ui {

/// Base of the notices that stay for the length of their clip "ToastMessage@show" and then close themselves.
class Toast : public ScreenUI {
public:
    void Initialize() override;
    void Begin(const UIParam& param) override;
    bool IsLastLayer() const override { return true; }

    /// Ends it early.
    void Hide();

protected:
    /// Leaves the text as it is when `message` is empty.
    void SetMessage(std::string_view name, const std::string& message);

private:
    Ref<Animator> animator;
};

}  // namespace plinth::inline ui
