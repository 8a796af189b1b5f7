#pragma once

#include "ui/popups/Toast.h"

namespace plinth::modelhouse {

/// A short notice with a title; a finger that moves across the screen ends it early.
class ModelhouseToastMessage : public Toast {
public:
    /// An empty text leaves the template's.
    struct ModelhouseToastMessageUIParam {
        std::string Title;
        std::string Message;
    };

    static ModelhouseToastMessageUIParam CreateUiParam(std::string title, std::string message) {
        return {std::move(title), std::move(message)};
    }

    void Begin(const UIParam& param) override;
};

}  // namespace plinth::modelhouse
