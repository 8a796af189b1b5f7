#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// Says that data could not be fetched. Its buttons only call back: whoever opened it closes it.
class RetryUI : public ScreenUI {
public:
    /// A choice without a callback is not offered.
    struct RetryUIParam {
        Action OnClickRetry, OnClickExit, OnClickGoAnyway;
    };

    void Begin(const UIParam& param) override;

private:
    void Offer(std::string_view button, const Action& action);
};

}  // namespace plinth::inline ui
