#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <string_view>
#include <vector>

namespace plinth::modelhouse {

class ModelhouseZone;
class ModelhouseZoneSpot;
class TourScene;

/// The tour's stations: the zones' stand points in tour order, the one of the zone the avatar entered last, the
/// neighbours of each, and the walk to one. The HUD, the map, the zone screen and the guide points step through them.
class TourStations : public Tracked {
public:
    explicit TourStations(const TourScene& scene) : scene(scene) {}

    /// Takes the stations below "ZoneSpotRoot" and follows the zones that the avatar enters, until `End`.
    void Begin();
    void End();

    /// The spot of the zone the avatar entered last, or none.
    Ref<ModelhouseZoneSpot> CurrentZoneSpot() const { return ZoneSpot; }
    /// The tour's stations, in order.
    const std::vector<Ref<ModelhouseZoneSpot>>& GetZoneSpots() const { return ZoneSpots; }
    /// The station before `spot`, or none at the first unless the tour loops; none for a spot not on the tour.
    Ref<ModelhouseZoneSpot> GetPrevZoneSpot(const Ref<ModelhouseZoneSpot>& spot, bool isLoop) const;
    Ref<ModelhouseZoneSpot> GetNextZoneSpot(const Ref<ModelhouseZoneSpot>& spot, bool isLoop) const;
    Ref<ModelhouseZoneSpot> GetZoneSpot(std::string_view name) const;
    bool IsCurrentZone(const ModelhouseZoneSpot& spot) const;
    /// The avatar walks there and then faces the way the spot does: the one walk of the HUD and the zone screens.
    void PlayerMoveToZoneSpot(const Ref<ModelhouseZoneSpot>& spot) const;

    /// The spot of the zone left, and of the one entered; either may be none. Raised at every entry.
    Event<Ref<ModelhouseZoneSpot>, Ref<ModelhouseZoneSpot>> OnChangeZone;

private:
    void OnEnterZone(const Ref<ModelhouseZone>& zone);

    const TourScene& scene;
    std::vector<Ref<ModelhouseZoneSpot>> ZoneSpots;
    Ref<ModelhouseZoneSpot> ZoneSpot;
};

}  // namespace plinth::modelhouse
