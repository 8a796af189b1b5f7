#pragma once

#include "engine/math/Vector.h"

namespace plinth::inline framework {

/// The point is on some element of the user interface, and on none that carries `IgnoreBlockInput`.
bool IsBlockedByUI(Vec2 screenPoint);
/// The point is on an element that is, lies in or holds a button.
bool IsOverButton(Vec2 screenPoint);

}  // namespace plinth::inline framework
