#pragma once

#include "content/ground/GroundMask.h"
#include "sample/model/Plan.h"

#include <string>

namespace plinth::sample {

using content::GroundMask;

/// An area of one kind of ground.
struct Patch {
    GroundMask kind;
    Outline outline;
};

/// A flat facility: an area, or a set of points such as trees.
struct Facility {
    enum class Shape { Area, Points };

    std::string name;
    Shape shape;
    std::vector<Vec2> points;
    Outline hole;
    /// The heading of a car that drives in.
    float direction = 0;
    std::optional<float> roadWidth;
    bool labelled = true;
};

/// A building of a complex that holds no flats.
struct Annex {
    std::string name;
    Footprint footprint;
    /// 0 for one that lies under the ground.
    int floors = 1;
    /// An annex stands on a deck of a lower order.
    int order = 0;
    bool isDeck = false;
    /// Only a lintel on two pillars, across a road.
    bool isGateway = false;
    bool labelled = true;
};

/// The land of a complex and what is on it, apart from the apartment buildings.
struct Grounds {
    Rect site;
    /// Where patches overlap, the higher kind shows.
    std::vector<Patch> patches;
    std::vector<Facility> facilities;
    std::vector<Annex> annexes;

    /// What the ground mask covers: a square, with room for the gates.
    Rect MaskArea() const {
        const Vec2 half(std::max(site.Width(), site.Height()) / 2 + 10);
        return {site.Center() - half, site.Center() + half};
    }
};

}  // namespace plinth::sample
