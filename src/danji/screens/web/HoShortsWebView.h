#pragma once

#include "danji/screens/web/UnitSheet.h"

namespace plinth::danji {

/// The heights at which a dragged sheet may come to rest, in canvas units.
struct SheetStops {
    float resting, maximized, fullScreen;
    /// Pixels to a canvas unit.
    float scale;
};

/// Where a sheet goes that was dragged from `start` and let go at `height`.
float SnapBackGoal(float start, float height, const SheetStops& stops);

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
    void OnPageLoaded() override;
    void MinimizeOnce();
    void OnSwipeBegin();
    void OnSwipe(float distance);
    void OnSwipeEnd();

    /// The height at which the swipe under way began.
    std::optional<float> swipeStart;
    /// The sheet has left the height at which the swipe began.
    bool swipeMoved = false;
};

}  // namespace plinth::danji
