#pragma once

#include "danji/buildings/units/Edge.h"
#include "engine/math/Rotation.h"

namespace plinth::danji {

/// What a panel labels.
enum class PanelKind { Unit, Placeholder, Listing };

/// The place of a label that stands upright just outside one facade of a unit. In the world, in metres.
struct DanjiHoPanel {
    /// `edge` is relative to `origin`.
    static DanjiHoPanel On(const Edge& edge, Vec3 origin, PanelKind kind, float unitHeight);

    /// Whether it is read from the side that lies in that direction from it.
    bool Faces(Vec3 direction) const { return Dot(direction, Rotation * axis::Back) > 0; }

    Vec3 Position;
    /// Looks into the facade.
    Quat Rotation;
    Vec2 size;
    /// The wall's.
    Vec3 normal;
};

}  // namespace plinth::danji
