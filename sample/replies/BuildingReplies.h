#pragma once

#include "engine/assets/JsonFwd.h"
#include "sample/model/Complex.h"
#include "sample/replies/Solid.h"

// Each "...Reply" gives the `data` of a reply. They are written from the sample's own model and not through the
// viewer's records, so that a wrong key cannot cancel itself out.

namespace plinth::sample {

Json ComplexReply(const Complex& complex);
Json BuildingsReply(const Complex& complex);
Json UnitsReply(const Building& building);
Json RoomTypeReply(const Complex& complex, const Home& home);

/// The closed box of a unit.
Solid UnitSolid(const Stack& stack, const Unit& unit);

}  // namespace plinth::sample
