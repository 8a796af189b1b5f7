#pragma once

#include "engine/math/Shapes.h"

/// Where the rooms of the gallery lie, in metres on the floor: x east, y north (the scene's z). The scene's objects
/// are placed by hand in its template, so moving a room here means moving what stands in it there too.
namespace plinth::content::modelhouse::plan {

inline constexpr Rect Site{{-20, -15}, {20, 15}};
inline constexpr float StoreyHeight = 4.5f, FlatWallHeight = 2.7f;

inline constexpr Rect Lobby{{-8, -15}, {8, -6}};
/// Tables for talks with the sales staff, beside the lobby.
inline constexpr Rect Consulting{{-20, -15}, {-8, -11}};
inline constexpr Rect Hall{{-8, -6}, {8, 15}};
inline constexpr Rect Exhibition{{8, -15}, {20, 3}};
inline constexpr Rect Lounge{{8, 3}, {20, 15}};
/// Open to the sky, behind glass.
inline constexpr Rect Terrace{{-20, 5}, {-8, 15}};

// The sample flat, entered from the lobby through its front door.
inline constexpr Rect Flat{{-20, -11}, {-8, 5}};
inline constexpr Rect Living{{-20, -2}, {-13, 5}};
inline constexpr Rect Kitchen{{-13, -2}, {-8, 5}};
inline constexpr Rect Bedroom{{-20, -11}, {-14, -2}};
inline constexpr Rect Bathroom{{-14, -11}, {-10.5f, -7}};
inline constexpr Rect Entry{{-14, -7}, {-8, -2}};
inline constexpr Rect Vestibule{{-10.5f, -11}, {-8, -7}};

}  // namespace plinth::content::modelhouse::plan
