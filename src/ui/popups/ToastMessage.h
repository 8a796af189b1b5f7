#pragma once

#include "ui/popups/Toast.h"

namespace plinth::inline ui {

/// A short notice, with or without an icon. A drag on the scene ends it early.
class ToastMessage : public Toast {
public:
    enum class ToastPosition { Center, Bottom };

    struct ToastMessageUIParam {
        /// Rich text: pass a server's message through `LiteralText`.
        std::string Message;
        /// A sprite of the toast's store; empty for none.
        std::string Image;
        ToastPosition Position = ToastPosition::Center;
        /// As wide as its text instead of nearly the whole screen.
        bool FitMessage = true;
    };

    static ToastMessageUIParam CreateUiParam(std::string message, std::string image, ToastPosition position) {
        return {std::move(message), std::move(image), position};
    }
    static ToastMessageUIParam CreateUiParam(std::string message, ToastPosition position, bool fitMessage) {
        return {std::move(message), "", position, fitMessage};
    }

    void Begin(const UIParam& param) override;

private:
    void Place(const ToastMessageUIParam& toast);
};

}  // namespace plinth::inline ui
