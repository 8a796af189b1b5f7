#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/screens/SideButton.h"

#include <functional>

namespace plinth::inline engine {
class Animator;
}

namespace plinth::inline ui {
class ScreenUI;
}

namespace plinth::danji {

class UnitViews;

/// The button that hides the trees. It is offered where they are in the way: in a complex with low buildings, and
/// inside a unit from which some can be seen.
class TreeSwitch {
public:
    /// `lastView` answers the view that the camera last came to rest in.
    TreeSwitch(const DanjiServices& services, const UnitViews& views, std::function<DanjiCameraState()> lastView,
               ScreenUI& header);

    void Do();
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);

private:
    void EnterDanjiView();
    void EnterWindowView();
    void MoveUnder(std::string_view parentName);
    void Toggle();
    void UpdateButtons();

    const DanjiServices& services;
    const UnitViews& views;
    std::function<DanjiCameraState()> lastView;
    ScreenUI& header;
    Ref<RectTransform> rect;
    Ref<Animator> animator;
    SideButton side;
    bool shownInUnit = false;
    /// Looking for trees casts rays, so it is done once each time the camera comes to rest.
    bool checkIsDue = true;
};

}  // namespace plinth::danji
