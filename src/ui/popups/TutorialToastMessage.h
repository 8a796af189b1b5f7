#pragma once

#include "ui/popups/Toast.h"

namespace plinth::inline ui {

/// A notice with an icon between two texts, at a height of the caller's choice.
class TutorialToastMessage : public Toast {
public:
    /// An empty text or image keeps the previous one.
    struct TutorialToastMessageUIParam {
        std::string BeginMessage;
        std::string EndMessage;
        std::string Image;
        /// Above the middle of the screen.
        int Y = 0;
    };

    void Begin(const UIParam& param) override;
};

}  // namespace plinth::inline ui
