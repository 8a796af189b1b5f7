/*
 * Keeps the list of stations and the current one. `Begin` fills the list before it subscribes, so
 * the zone handler has spots to search; the handler matches a zone to a spot by name and announces
 * the change. Stepping to a neighbour depends on the list alone and leaves the current station as
 * it is.
 */
#include "modelhouse/walkthrough/TourStations.h"

#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "modelhouse/walkthrough/TourScene.h"

namespace plinth::modelhouse {

void TourStations::Begin() {
    ZoneSpots = TourScene::Require("ZoneSpotRoot").GetComponentsInChildren<ModelhouseZoneSpot>();
    ModelhouseEventHelper::Events().OnEnterZone.Add(this, &TourStations::OnEnterZone);
}

void TourStations::End() {
    ModelhouseEventHelper::Events().OnEnterZone.Remove(this, &TourStations::OnEnterZone);
}

void TourStations::OnEnterZone(const Ref<ModelhouseZone>& zone) {
    // The new spot is stored before the event is raised, so a listener that asks for the current
    // one gets the spot just entered. A null zone or an unmatched name leaves none.
    const Ref<ModelhouseZoneSpot> previous = std::exchange(ZoneSpot, zone ? GetZoneSpot(zone->ZoneName()) : nullptr);
    OnChangeZone.Raise(previous, ZoneSpot);
}

Ref<ModelhouseZoneSpot> TourStations::GetZoneSpot(std::string_view name) const {
    const auto found =
        std::ranges::find_if(ZoneSpots, [&](const auto& spot) { return spot && spot->ZoneName() == name; });
    return found == ZoneSpots.end() ? nullptr : *found;
}

bool TourStations::IsCurrentZone(const ModelhouseZoneSpot& spot) const {
    return ZoneSpot && ZoneSpot->ZoneName() == spot.ZoneName();
}

Ref<ModelhouseZoneSpot> TourStations::GetPrevZoneSpot(const Ref<ModelhouseZoneSpot>& spot, bool isLoop) const {
    const auto found = std::ranges::find(ZoneSpots, spot);
    // An empty list ends here too, which keeps `back()` below valid. For stations A, B, C, the one
    // before A is C in a loop and none otherwise; a lone station in a loop is its own neighbour.
    if (!spot || found == ZoneSpots.end() || (found == ZoneSpots.begin() && !isLoop))
        return nullptr;
    return found == ZoneSpots.begin() ? ZoneSpots.back() : *std::prev(found);
}

Ref<ModelhouseZoneSpot> TourStations::GetNextZoneSpot(const Ref<ModelhouseZoneSpot>& spot, bool isLoop) const {
    const auto found = std::ranges::find(ZoneSpots, spot);
    // The test for `end()` must come before `std::next`, as stepping past the end is undefined.
    if (!spot || found == ZoneSpots.end() || (std::next(found) == ZoneSpots.end() && !isLoop))
        return nullptr;
    return std::next(found) == ZoneSpots.end() ? ZoneSpots.front() : *std::next(found);
}

void TourStations::PlayerMoveToZoneSpot(const Ref<ModelhouseZoneSpot>& spot) const {
    const Ref<ModelhousePlayerController> player = scene.GetPlayerController();
    // Before the scene's player controller has been taken, a request to walk is dropped, not kept
    // for later.
    if (!player || !spot)
        return;
    player->AutoMove(spot->Object().Position(), false);
    player->SetPlayerIdleDrection(spot->Object().Forward());
}

}  // namespace plinth::modelhouse
