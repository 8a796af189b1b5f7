#pragma once

#include "content/modelhouse/gallery/Lettering.h"
#include "engine/assets/Image.h"

namespace plinth::content::modelhouse {

/// Floor plans of the unit types that have no 3D model, and their measurement overlays, by file name ("63B.png",
/// "63B_measure.png"). One type comes without measurements.
std::vector<std::pair<std::string, Image>> PlanImages(const Lettering& lettering);

/// The view from the windows of the types that have one, at each photographed floor, by path below the type
/// ("63A/40f.jpg"). Each names its floor, and the higher the floor, the more of the harbour shows over the trees.
std::vector<std::pair<std::string, Image>> WindowViews(const Lettering& lettering);

}  // namespace plinth::content::modelhouse
