/*
 * Passes the scene's chosen EventType to the event helper at every trigger entry, without looking
 * at what came in.
 */
#include "modelhouse/walkthrough/ModelhouseSceneControlEvent.h"

#include "engine/assets/Fields.h"
#include "modelhouse/core/ModelhouseEventHelper.h"

namespace plinth::modelhouse {

void ModelhouseSceneControlEvent::Describe(Fields& fields) {
    fields("EventType", EventType);
}

void ModelhouseSceneControlEvent::OnTriggerEnter(Collider&) {
    ModelhouseEventHelper::SceneControlEvent(EventType);
}

}  // namespace plinth::modelhouse
