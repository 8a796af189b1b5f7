#pragma once

#include "danji/environment/facilities/DanjiFacility.h"

namespace plinth::danji {

/// A row of parking slots along the footprint, some of them taken if the device can afford cars.
class DanjiFacilityParking : public DanjiFacility {
    void Build(const FacilityContext& context) override;
    bool HidesOnError() const override { return false; }
};

/// The way down to an underground car park, at each point of the record.
class DanjiFacilityUnderParking : public DanjiFacility {
public:
    /// Hides it when it is close to the selected unit.
    void UpdateInWindowView(const std::optional<Bounds>& selectedHoBound);
    void UpdateInDongView() { Object().SetActive(Initialized()); }

private:
    void Build(const FacilityContext& context) override;
};

}  // namespace plinth::danji
