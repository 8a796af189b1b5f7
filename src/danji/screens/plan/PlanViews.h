#pragma once

#include "engine/math/Vector.h"

namespace plinth::danji {

struct DanjiServices;
class UnitViews;

// The floor plan of the selected unit, which is a screen with the camera looking down on the unit, and the ways to it
// from the window view and back.

/// From the window view to the floor plan.
void OpenHoRoomDetail(const DanjiServices& services, UnitViews& views, bool cameraSave, bool needNewItemData);
/// Back to the window view.
void UnfocusHoDetail(const DanjiServices& services, UnitViews& views);
/// From the floor plan to the view from `eye` towards `window`.
void SelectWindowPoint(const DanjiServices& services, UnitViews& views, Vec3 eye, Vec3 window);

}  // namespace plinth::danji
