#pragma once

#include "content/kit/Model.h"

/// Furniture of the gallery that a flat does not have, in centimetres, built as content/interior builds its own:
/// each stands centred on its origin and faces +z.
namespace plinth::content::modelhouse::pieces {

Model Armchair(Color fabric);
/// A sun lounger, its back raised towards -z.
Model Lounger();
Model SideTable();
/// A round table of `radius`.
Model RoundTable(float radius);
/// The reception's desk, `length` long along x, with its visitors' side towards +z.
Model ReceptionDesk(float length);
/// A long box of earth and shrubs.
Model Planter(float length);
/// A tree in a round pot, `height` high.
Model PottedTree(float height, std::uint32_t seed);
/// A tree of the grounds, `height` high, straight from the earth.
Shape GardenTree(float height, std::uint32_t seed);
Model Parasol();
/// A lamp that hangs from the ceiling, `drop` below it; its origin is at the ceiling.
Model Pendant(float drop);
/// A screen on a post, tilted towards +z, for browsing the sale's plans.
Model Kiosk();
/// A low wool carpet of `size` (x by z) with a border of another colour.
Model Carpet(Vec2 size, Color field, Color border);
/// A backless bench of oak on dark legs, `length` long along x.
Model Bench(float length);

}  // namespace plinth::content::modelhouse::pieces
