#include "modelhouse/walkthrough/ModelhouseZone.h"

#include "engine/assets/Fields.h"
#include "engine/cameras/VirtualCamera.h"
#include "modelhouse/core/ModelhouseEventHelper.h"

namespace plinth::modelhouse {

void ModelhouseZone::OnTriggerEnter(Collider&) {
    ModelhouseEventHelper::EnterZone(*this);
}

void ModelhouseZoneSpot::Describe(Fields& fields) {
    fields("ZoneTitle", ZoneTitle);
    fields("ZoneDetail", ZoneDetail);
}

void ModelHouseCameraChangeTrigger::Describe(Fields& fields) {
    fields("virtualCamera", virtualCamera);
}

void ModelHouseCameraChangeTrigger::OnTriggerEnter(Collider&) {
    ModelhouseEventHelper::EnterCameraChangerTrigger(*this);
}

void ModelHouseCameraChangeTrigger::OnTriggerExit(Collider&) {
    ModelhouseEventHelper::ExitCameraChangerTrigger(*this);
}

}  // namespace plinth::modelhouse
