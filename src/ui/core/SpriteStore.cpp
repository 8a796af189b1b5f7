/*
 * Looks up sprites by name in the list that `Describe` exposes; the first match wins, and an
 * unknown name gives a default `Sprite`.
 */
#include "ui/core/SpriteStore.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace plinth::inline ui {

Sprite SpriteStore::Named(std::string_view name) const {
    const auto found = std::ranges::find(sprites, name, &Sprite::name);
    return found == sprites.end() ? Sprite() : *found;
}

void SpriteStore::Describe(Fields& fields) {
    fields("sprites", sprites);
}

}  // namespace plinth::inline ui
