#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/screens/InquiryOpening.h"
#include "danji/screens/SideButton.h"
#include "danji/screens/UnitMenu.h"

namespace plinth::inline engine {
class Animator;
}

namespace plinth::danji {

class HoMinimap;
class ListingDetails;
class UnitViews;

/// What is on screen inside a unit: minimap, unit menu, sun controls, price card and agent card.
class WindowViewScreens : public Tracked {
public:
    /// `screen` holds the controls.
    WindowViewScreens(const DanjiServices& services, UnitViews& views, ListingDetails& details, ScreenUI& screen);

    void BeginEntering(DanjiCameraState previous);
    void OnEntered(DanjiCameraState previous);
    void BeginLeaving(DanjiCameraState next);
    /// The window view has been let go.
    void OnUnfocused();
    /// Closes what lies on top, or else returns to the building.
    void GoBack();
    void Release();

private:
    bool HasInterior() const;
    void ShowControls();
    void OnMiniMapClick();
    void OnSunButtonClick(bool isOn);

    const DanjiServices& services;
    UnitViews& views;
    ScreenUI& screen;
    Ref<Animator> animator, frame;
    Ref<HoMinimap> minimap;
    SideButton sunButton;
    UnitMenu menu;
    InquiryOpening inquiry;
};

}  // namespace plinth::danji
