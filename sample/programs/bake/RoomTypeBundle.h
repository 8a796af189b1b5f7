#pragma once

#include "sample/model/RoomType.h"
#include "tools/packer/Packer.h"

namespace plinth::sample {

/// A model for each level of a room type, as complexes with version-1 interiors have them.
tools::PackedBundle PackRoomType(const RoomType& type);

}  // namespace plinth::sample
