/*
 * Passes each trigger event on to TourEvents together with the component itself, so that listeners
 * can tell which volume it was. No handler looks at the collider, so whatever enters or leaves
 * counts.
 */
#include "modelhouse/walkthrough/ModelhouseZone.h"

#include "engine/assets/Fields.h"
#include "engine/cameras/VirtualCamera.h"
#include "modelhouse/walkthrough/TourEvents.h"

namespace plinth::modelhouse {

void ModelhouseZone::OnTriggerEnter(Collider&) {
    TourEvents::EnterZone(*this);
}

void ModelhouseZoneSpot::Describe(Fields& fields) {
    fields("ZoneTitle", ZoneTitle);
    fields("ZoneDetail", ZoneDetail);
}

void ModelHouseCameraChangeTrigger::Describe(Fields& fields) {
    fields("virtualCamera", virtualCamera);
}

void ModelHouseCameraChangeTrigger::OnTriggerEnter(Collider&) {
    TourEvents::EnterCameraChangerTrigger(*this);
}

void ModelHouseCameraChangeTrigger::OnTriggerExit(Collider&) {
    TourEvents::ExitCameraChangerTrigger(*this);
}

}  // namespace plinth::modelhouse
