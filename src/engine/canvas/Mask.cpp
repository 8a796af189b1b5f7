/*
 * Lists the corner radius under the name "radius" for the field system.
 */
#include "engine/canvas/Mask.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

void Mask::Describe(Fields& fields) {
    fields("radius", radius);
}

}  // namespace plinth::inline engine
