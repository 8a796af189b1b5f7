#pragma once

#include "engine/math/Shapes.h"

#include <vector>

// Measures the rough blocks that stand for doors and furniture in a level's model.
namespace plinth::danji {

using Points = std::vector<Vec3>;

/// Heights that differ by less are the same.
constexpr float HeightTolerance = 0.001f;

/// The line between two corners of a face.
struct Chord {
    Vec3 from, to;

    float Length() const { return Distance(from, to); }
};

/// A piece of furniture that is made of several loose pieces.
struct FurnitureOutline {
    /// Seen from above, in order.
    std::vector<Vec2> hull;
    /// Under the middle of its top, halfway up.
    Vec3 center;
};

/// The distinct points at the greatest and at the least height, in order.
Points TopCorners(const Points& piece, float tolerance = 0);
Points BottomCorners(const Points& piece);

/// Between every two corners, the shortest first: of a rectangle, two short sides, two long ones and two diagonals.
std::vector<Chord> Chords(const Points& corners);

/// Joins to each piece the later ones whose middle is within `reach` of its own.
/// Throws `std::invalid_argument` when a cluster covers no area.
std::vector<FurnitureOutline> FindOutlines(std::span<const Points> pieces, float reach);

/// The longest step from a point back to the one before it. The outline is not closed for this.
Vec3 FindLongestVector(std::span<const Vec2> outline);

}  // namespace plinth::danji
