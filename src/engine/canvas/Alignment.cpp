/*
 * Reads insets from a field, spreading a pair over opposite edges: [8, 4] gives left and right 8,
 * top and bottom 4.
 */
#include "engine/canvas/Alignment.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

void Read(const FieldValue& from, Insets& value) {
    if (from.IsList() && from.Elements().size() == 2) {
        const auto both = from.As<Vec2>();
        value = {both.x, both.y, both.x, both.y};
    } else {
        const auto each = from.As<Vec4>();
        value = {each.x, each.y, each.z, each.w};
    }
}

}  // namespace plinth::inline engine
