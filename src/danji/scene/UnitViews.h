#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"

#include <vector>

namespace plinth::danji {

class DanjiHoRenderer;

/// Looking at the selected unit from inside, at one of its windows. The way from there to the floor plan, which is a
/// screen, is in `screens/plan/PlanViews.h`.
class UnitViews {
public:
    explicit UnitViews(const DanjiServices& services) : services(services) {}

    /// From the building view to the living-room window. False, doing nothing, when the unit has no window at all.
    bool FocusLivingRoom();
    /// Back to the building view.
    void UnfocusWindowPoint();

    /// Hides the units above the selected one; it also unchecks every unit and hides the buildings' titles.
    void HideUnitsAbove();
    /// Shows every unit of the selected building again; the titles stay hidden.
    void ShowAllUnits();

    /// Where the windows of the shown level are; none without a selected unit.
    std::vector<Vec3> ActiveFloorWindowPoints() const;
    /// The user has stood still for a moment.
    bool CanCheckNearedWindow() const;
    /// Some tree can be seen through a window.
    bool CheckToggleTreeButtonVisibility() const;

    /// The floor plan of a duplex shows another level.
    Event<int> OnChangeHoFloorEvent;

private:
    const DanjiServices& services;
};

/// At a sixth of the room's height above its middle, whether or not the unit has an interior.
float EyeHeight(const DanjiHoRenderer& ho);

}  // namespace plinth::danji
