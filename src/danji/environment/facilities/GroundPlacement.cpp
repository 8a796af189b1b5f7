/*
 * Finds heights by casting rays down from above. A batch of points is cast against land, decks and
 * surrounding buildings, and the hits come back in the order of the points. Each point then takes
 * its own hit's height, or LevelAnomalies first works out the most common layer and replaces the
 * heights of points that missed it.
 */
#include "danji/environment/facilities/GroundPlacement.h"

#include "danji/core/GroundQueries.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {
namespace {

constexpr LayerMask Ground = LayerMask::Of(DanjiLayer::Land, DanjiLayer::AreaBuilding, DanjiLayer::BasementBuilding);

/// The first to reach the highest count.
std::optional<LayerIndex> MostHitLayer(std::span<const RaycastHit> hits) {
    // For hits on Land, AreaBuilding, AreaBuilding, Land the result is AreaBuilding: it reaches 2
    // first, and Land's later 2 is not greater.
    std::array<int, LayerIndex::Count> counts{};
    std::optional<LayerIndex> most;
    for (const RaycastHit& hit : hits) {
        if (!hit)
            continue;

        const int count = ++counts[hit.Object().Layer().value];
        if (!most || count > counts[most->value])
            most = hit.Object().Layer();
    }
    return most;
}

// If no ray hit anything, the points keep the heights they came with.
void LevelAnomalies(std::span<Vec3> points, std::span<const RaycastHit> hits) {
    const std::optional<LayerIndex> usual = MostHitLayer(hits);
    if (!usual)
        return;

    const auto isUsual = [&](const RaycastHit& hit) { return hit && hit.Object().Layer() == *usual; };
    // Starts with the first usual hit, so that anomalies at the front have a height to take; later
    // ones take that of the last usual hit before them. Deck at 3, land at 0.2, a miss, land at
    // 0.4 become 0.2, 0.2, 0.2, 0.4.
    float height = std::ranges::find_if(hits, isUsual)->point.y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (isUsual(hits[i]))
            height = hits[i].point.y;
        points[i].y = height;
    }
}

}  // namespace

RaycastHit RaycastToSurface(Vec3 position) {
    return Physics::Raycast(RayFromAbove(position), Infinity, Ground | LayerMask::Of(DanjiLayer::Environment));
}

void CalculateRaycastedCoordinate(std::span<Vec3> points, Anomalies anomalies) {
    std::vector<RaycastCommand> rays;
    for (Vec3 point : points)
        rays.push_back({RayFromAbove(point), Infinity, Ground});
    const std::vector<RaycastHit> hits = Physics::RaycastBatch(rays);

    if (anomalies == Anomalies::TakeNeighbour)
        return LevelAnomalies(points, hits);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].y = hits[i].point.y;
}

}  // namespace plinth::danji
