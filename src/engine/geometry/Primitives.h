#pragma once

#include "engine/geometry/Mesh.h"

namespace plinth::inline engine {

/// Centred in the xy plane, seen from -z, with u along +x and v along +y.
Mesh QuadMesh(Vec2 size = Vec2(1));

/// Centred, with flat faces that each show the whole texture.
Mesh BoxMesh(Vec3 size = Vec3(1));

}  // namespace plinth::inline engine
