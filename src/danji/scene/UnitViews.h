#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"

#include <vector>

namespace plinth::danji {

/// The two ways of looking at the selected unit: from inside, at one of its windows, and from above as a floor plan.
class UnitViews {
public:
    explicit UnitViews(const DanjiServices& services) : services(services) {}

    /// From the building view to the living-room window. False, doing nothing, when the unit has no window at all.
    bool FocusLivingRoom();
    /// Back to the building view.
    void UnfocusWindowPoint();

    /// From the window view to the floor plan.
    void OpenHoRoomDetail(bool cameraSave, bool needNewItemData);
    /// Back to the window view.
    void UnfocusHoDetail();
    /// From the floor plan to the view from `eye` towards `window`.
    void SelectWindowPoint(Vec3 eye, Vec3 window);

    /// Where the windows of the shown level are; none without a selected unit.
    std::vector<Vec3> ActiveFloorWindowPoints() const;
    /// The user has stood still for a moment.
    bool CanCheckNearedWindow() const;
    /// Some tree can be seen through a window.
    bool CheckToggleTreeButtonVisibility() const;

    /// The floor plan of a duplex shows another level.
    Event<int> OnChangeHoFloorEvent;

private:
    void HideUnitsAbove();
    void ShowAllUnits();

    const DanjiServices& services;
};

}  // namespace plinth::danji
