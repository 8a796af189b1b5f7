/*
 * Keeps the throw in one place, away from the handle templates.
 */
#include "engine/scene/Ref.h"

namespace plinth::inline engine {

void detail::ThrowMissingReference() {
    throw MissingReference("A reference is empty, or its target has been destroyed");
}

}  // namespace plinth::inline engine
