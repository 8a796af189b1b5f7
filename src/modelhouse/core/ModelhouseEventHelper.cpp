/*
 * Looks up the shared set of events among the engine's services.
 */
#include "modelhouse/core/ModelhouseEventHelper.h"

#include "engine/Engine.h"

namespace plinth::modelhouse {

ModelhouseEventHelper& ModelhouseEvents() {
    return Service<ModelhouseEventHelper>();
}

}  // namespace plinth::modelhouse
