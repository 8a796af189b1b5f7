#pragma once

#include "sample/interiors/Layout.h"

#include <optional>

namespace plinth::sample {

/// Stands furniture along the walls of a layout, clear of doors, of windows and of each other.
/// A piece that finds no place is left out.
class Furnisher {
public:
    explicit Furnisher(Layout& layout) : layout(layout) {}

    void Furnish(const Room& room, Side door);
    void FurnishLounge(const Rect& floor);
    /// Returns the coordinate of the sink along the counter.
    float FurnishKitchen(const Rect& floor, Side counter);

private:
    using Furnishing = content::Furnishing;

    void FurnishBedroom(const Room& room, Side door);
    /// With its back to the first of the walls that has room, as near to `near` as it can be.
    std::optional<Piece> Stand(const Furnishing& furnishing, const Rect& floor, std::initializer_list<Side> walls,
                               Vec2 near);
    bool TryAdd(const Piece& piece);
    bool IsFree(const Piece& piece) const;

    Layout& layout;
};

}  // namespace plinth::sample
