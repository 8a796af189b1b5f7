#pragma once

#include "ui/helpers/UiIndicator.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace plinth::inline ui {

/// The first-use hints of a complex scene. One that the user has acted on never shows again on this device.
class UiIndicatorHandler {
public:
    UiIndicatorHandler(IUICollection& ui, std::function<bool()> hasSelectedDong);

    /// The hint is still to be completed.
    template <class T>
    bool IsFocusable() const {
        return Pending(typeid(T)) != nullptr;
    }
    /// Shows the hint unless it is done; the arguments are those of `T::Focus`. True when it shows.
    template <class T, class... Args>
    bool Focus(const Args&... args) {
        T* indicator = static_cast<T*>(Pending(typeid(T)));
        if (!indicator || !indicator->Focus(args...))
            return false;
        indicator->Focusing = true;
        return true;
    }
    template <class T>
    bool Focusing() const {
        return IsFocusable<T>() && Pending(typeid(T))->Focusing;
    }
    /// The user did what the hint asks. Does nothing unless it has been shown.
    template <class T>
    void Complete() {
        if (Focusing<T>())
            Finish(*Pending(typeid(T)));
    }
    template <class T>
    void Cancel() {
        if (Focusing<T>())
            Pending(typeid(T))->Cancel();
    }

    /// Remembers the hints that were completed; it may follow `Release`.
    void SavePlayerPrefs() const;
    void Release() { indicators.clear(); }

private:
    UiIndicator* Pending(const std::type_info& type) const;
    void Finish(UiIndicator& indicator);

    std::vector<std::unique_ptr<UiIndicator>> indicators;
    std::vector<std::string> finished;
};

}  // namespace plinth::inline ui
