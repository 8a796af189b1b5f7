#pragma once

namespace plinth::modelhouse {

/// What of the tour a screen in front of it covers, each put back by `ITourCovering::UncoverTour`.
struct TourCover {
    /// The tour's controls and bubbles.
    bool hud = false;
    /// The scene goes out of focus behind the screen.
    bool depthOfField = false;
    /// The floors stop mirroring the room.
    bool reflection = false;
    /// The tour's camera stops drawing, where it was drawing.
    bool tourCamera = false;
    /// The camera brain rests, holding the view where it is.
    bool cameraBrain = false;
};

/// Covers parts of the tour for a screen or page in front of it, and gives them back when it goes.
class ITourCovering {
public:
    /// Covers the parts of the tour that `parts` names.
    virtual void CoverTour(const TourCover& parts) = 0;
    /// Gives back what `parts` names; the tour's camera only where `CoverTour` stopped it.
    virtual void UncoverTour(const TourCover& parts) = 0;

protected:
    ~ITourCovering() = default;
};

}  // namespace plinth::modelhouse
