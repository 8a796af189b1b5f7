#pragma once

#include "danji/screens/web/UnitSheet.h"

namespace plinth::danji {

/// The sheet with a listing's short videos, its page without a tour, or an agent's profile. The page can drag it.
class HoShortsWebView : public UnitSheet {
public:
    /// Chooses the placeholder that shows until the page has loaded.
    enum class WebViewType { Shorts, Agent_Profile, None };

    struct HoShortsWebViewParam {
        std::string Url;
        WebViewType Type = WebViewType::None;
    };

    void Initialize() override;
    void Begin(const UIParam& param) override;

private:
    void OnMaximized() override;
    void MinimizeOnce();
    void OnSwipeBegin();
    void OnSwipe(float distance);
    void OnSwipeEnd();

    /// The height at which the swipe under way began.
    std::optional<float> swipeStart;
    bool snappingBack = false;
};

}  // namespace plinth::danji
