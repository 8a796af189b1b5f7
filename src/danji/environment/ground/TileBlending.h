#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::danji {

/// The complex's own tile, and the two that lie around it.
enum class GISType { Normal, Near, Far };

/// A tile's name tells which it is.
GISType GISTypeOf(const SceneObject& tile);

/// What a tile's material, and those of its neighbours, need to know of it.
struct TileFacts {
    Bounds bounds;
    TexturePtr picture;
};

constexpr std::string_view OutsideKeyword = "_OUTSIDE";

/// Makes the terrain material of a tile leave out what the tile inside it covers.
void SetInside(Material& material, const Bounds& own, const Bounds& inside);
/// Makes its rim blend into the tile around it.
void SetOutside(Material& material, const Bounds& own, const TileFacts& outside);

}  // namespace plinth::danji
