#pragma once

#include "engine/canvas/text/Font.h"

#include <span>

namespace plinth::inline engine {

/// The distance to an outline at each pixel's centre: 255 at `Spread` pixels inside it, 0 as far outside.
struct DistanceField {
    static constexpr int Spread = 6;

    /// Empty for an empty outline.
    static DistanceField Of(std::span<const OutlineSegment> outline);

    /// Where the bottom left corner lies in the outline's coordinates.
    IVec2 origin;
    IVec2 size;
    /// Rows from the bottom up.
    std::vector<std::uint8_t> pixels;
};

}  // namespace plinth::inline engine
