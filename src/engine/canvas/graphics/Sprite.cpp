/*
 * Reads sprites from data: plain text becomes both name and icon and resets the other fields,
 * texture included, while other values are read field by field.
 */
#include "engine/canvas/graphics/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

namespace plinth::inline engine {

void Sprite::Describe(Fields& fields) {
    fields("name", name);
    fields("texture", texture);
    fields("icon", icon);
    fields("color", color);
    fields("slices", slices);
}

void Read(const FieldValue& from, Sprite& value) {
    if (from.IsText())
        value = {.name = from.Text(), .icon = from.Text()};
    else
        Fields::Of(value).ReadFrom(from);
}

}  // namespace plinth::inline engine
