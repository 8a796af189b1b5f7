/*
 * Looks the host up in the current engine's options on each call.
 */
#include "engine/system/Host.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"

namespace plinth::inline engine {

IHost& Host() {
    return *Engine::Current().Options().host;
}

}  // namespace plinth::inline engine
