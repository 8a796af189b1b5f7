/*
 * Drops the given points onto the land by raycast and collects the hits in order, skipping those
 * that miss.
 */
#include "danji/buildings/DanjiLandFillable.h"

#include "danji/core/GroundQueries.h"

namespace plinth::danji {

std::vector<Vec3> DanjiLandFillable::GetLandPoints(std::span<const Vec3> points) {
    std::vector<Vec3> land;
    for (Vec3 point : points) {
        if (const LandHit hit = RaycastToLand(point, 0))
            land.push_back(hit.point);
    }
    return land;
}

}  // namespace plinth::danji
