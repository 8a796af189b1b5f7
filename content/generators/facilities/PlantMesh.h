#pragma once

#include "engine/geometry/Mesh.h"

namespace plinth::content {

/// The build of a plant, in metres.
struct PlantForm {
    enum class Habit { Broadleaf, Conifer, Shrub };

    Habit habit;
    float height;
    /// Where the crown begins.
    float clearance;
    float radius;
    std::uint32_t seed;
};

constexpr int PlantDetailLevels = 5;

/// Level 0 is the most detailed. The sub-meshes are the trunk, the crown, and the twigs that the crown hides.
Mesh PlantMesh(const PlantForm& form, int level);

}  // namespace plinth::content
