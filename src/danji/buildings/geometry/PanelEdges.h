#pragma once

#include "danji/buildings/geometry/Facade.h"

namespace plinth::danji {

/// The top edge of a wall.
struct PanelEdge {
    /// `v1` is the end farther from the complex's origin.
    Vec3 v1, v2;
    Vec3 normal;

    float Length() const { return Distance(v1, v2); }
};

/// Where a building's name is written: on its highest long walls that have no windows and face the open.
std::vector<PanelEdge> ChoosePanelEdges(const Facade& facade);

}  // namespace plinth::danji
