#pragma once

namespace plinth::inline ui {

/// A component that takes the back button while it is on top of the back stack.
class IBackButtonEventReceiver {
public:
    virtual void OnBackButtonEventReceived() = 0;
    /// True for a screen that pushes and pops itself; otherwise `Begin` and `Close` do it.
    virtual bool CustomLifeCycle() const { return false; }

protected:
    ~IBackButtonEventReceiver() = default;
};

}  // namespace plinth::inline ui
