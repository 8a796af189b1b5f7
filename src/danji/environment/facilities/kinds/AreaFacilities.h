#pragma once

#include "danji/environment/facilities/DanjiFacility.h"

// The facilities that fill an outline and never change.

namespace plinth::danji {

/// A court, painted onto the footprint.
class DanjiFacilityGym : public DanjiFacility {
    void Build(const FacilityContext& context) override;
};

/// A painted floor, with play equipment if there is room.
class DanjiFacilityPlayGround : public DanjiFacility {
    void Build(const FacilityContext& context) override;
    bool HidesOnError() const override { return false; }
};

/// The hedge around a playground.
class DanjiFacilityPlayGroundBoundary : public DanjiFacility {
    void Build(const FacilityContext& context) override;
};

/// A shelter with bins.
class DanjiFacilityRecycle : public DanjiFacility {
    void Build(const FacilityContext& context) override;
    bool HidesOnError() const override { return false; }
};

/// A pond or fountain: a rim, a bed and the water between them.
class DanjiFacilityWater : public DanjiFacility {
    void Build(const FacilityContext& context) override;
};

}  // namespace plinth::danji
