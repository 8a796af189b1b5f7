#pragma once

#include "content/kit/Model.h"
#include "sample/interiors/Layout.h"

namespace plinth::sample {

/// The parts of a level's model while it is drawn, in the layout's centimetres, by the names of their materials.
struct ModelDraft {
    /// What the viewer squeezes with the walls, or only measures.
    content::Model building;
    /// The kitchen's base units, which the viewer keeps at their height.
    content::Model counter;
    /// Likewise kept: a part of its own, since the viewer cuts the last "chest_body" off under the counter.
    content::Shape cabinets;
};

/// Rough blocks for what the viewer replaces by its own furniture, and the real thing for what is built in.
void DraftFurniture(ModelDraft& draft, const Layout& layout);

/// From the middle of something's foot, facing +z, into the layout.
inline Mat4 Standing(Vec2 middle, Side facing) {
    return TRS(FromXZ(middle), Euler(0, Yaw(facing), 0));
}

/// A model's parts as one shape for a plain material, with wood as a colour.
content::Shape Untextured(const content::Model& model);

}  // namespace plinth::sample
