#pragma once

#include "data/records/WindowPoint.h"
#include "engine/math/Shapes.h"

#include <map>
#include <optional>
#include <vector>

namespace plinth::danji {

class DanjiHoRenderer;

using WindowPointsByLevel = std::map<int, std::vector<WindowPoint>>;

/// The unit's windows in the world. One without any gets a single window, found by probing its front from outside, on
/// every level; if that misses too, there are none.
WindowPointsByLevel FindWindowPoints(DanjiHoRenderer& ho, Vec3 center);
/// The first living-room window, or else the first of any kind.
std::optional<WindowPoint> MainWindow(const WindowPointsByLevel& windows);

/// It has an interior with walls on every level.
bool HasUsableInterior(const DanjiHoRenderer& ho);
/// The box of a level's interior, by default the shown level's; without a usable interior, the unit's own.
Bounds InteriorBounds(const DanjiHoRenderer& ho, std::optional<int> level = {});

/// Whether a unit or its interior blocks the line of sight. It passes through window panes, and is free after `panes`.
bool IsHoModelWallCollided(Vec3 start, Vec3 end, int panes);

}  // namespace plinth::danji
