#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace plinth::inline engine {

class AssetSource;

/// Navigation data that cannot be used: damaged, of another format, or with nothing walkable in it.
class NavMeshError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A point on a navigation mesh and the polygon that holds it, for queries that continue from there.
struct NavPoint {
    Vec3 position;
    std::uint64_t polygon = 0;
};

/// How far a path gets. A partial one ends at the reachable point nearest the goal.
enum class PathStatus { None, Partial, Complete };

/// The surfaces on which agents may stand, as baked by `BakeNavMesh`. Queries keep scratch state, so the mesh
/// belongs to the main thread once it is made; they do not allocate.
class NavMesh {
public:
    /// Reads baked data, checking every count and index before anything else looks at it. Throws `NavMeshError`.
    static std::shared_ptr<NavMesh> FromData(std::string data);
    /// For `AssetSource::Load`. Throws `AssetError`.
    static std::shared_ptr<NavMesh> Load(AssetSource& source, const std::string& path);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;

    /// How far up and down, and sideways, a point may lie from the mesh and still find it.
    static constexpr Vec3 DefaultReach{2, 4, 2};

    /// The point of the mesh nearest `point` within `reach` of it.
    std::optional<NavPoint> Nearest(Vec3 point, Vec3 reach = DefaultReach) const;
    /// Walks straight from `from` towards `to` and stops where the surface ends, sliding along its edges.
    /// The height is the surface's at the stopping point.
    NavPoint MoveAlong(const NavPoint& from, Vec3 to) const;
    /// The corners of the shortest way from `from` to the point of the mesh nearest `to`, both ends included.
    /// `corners` is refilled, and holds at most `MaxCorners`; it only allocates when its capacity is short.
    PathStatus FindPath(const NavPoint& from, Vec3 to, std::vector<Vec3>& corners) const;
    /// The height of the surface under `point`, when the polygon holds it seen from above.
    std::optional<float> HeightAt(const NavPoint& point) const;

    static constexpr int MaxCorners = 256;
    /// Marks the polygons that walkers use.
    static constexpr std::uint16_t WalkableFlag = 1;

private:
    struct Detour;
    explicit NavMesh(std::unique_ptr<Detour> detour);

    std::unique_ptr<Detour> detour;
};

/// What a navigation mesh is made for: a walker of this size, on floors no steeper than this.
struct NavMeshBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 1.8f;
    /// The highest step that can be walked up or down.
    float agentClimb = 0.3f;
    /// Degrees from level.
    float maxSlope = 45;
    /// The size of the grid on which floors are sampled across, and up.
    float cellSize = 0.1f;
    float cellHeight = 0.01f;
};

/// Bakes where a walker can stand on `floors`, keeping it clear of `obstacles`. Both are in world space, three points
/// a triangle; a floor faces up when its points turn clockwise seen from above. Throws `NavMeshError` when nothing
/// is walkable.
std::string BakeNavMesh(std::span<const Vec3> floors, std::span<const Vec3> obstacles = {},
                        const NavMeshBakeSettings& settings = {});

}  // namespace plinth::inline engine
