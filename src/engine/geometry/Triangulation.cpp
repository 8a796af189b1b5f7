/*
 * Triangulates 2D points and outlines and finds convex hulls with GEOS, answering in indices of
 * the given points. `PointSet` remembers indices by coordinates, hands the points over as a closed
 * line or polygon, and looks up the corners of the polygons that come back. Geometries made on the
 * way are held by owning pointers, and a null one becomes an exception in `Own`.
 */
#include "engine/geometry/Triangulation.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <map>

namespace plinth::inline engine {

namespace {

GEOSContextHandle_t Context() {
    // A GEOS context must not be used by two threads at once, so each thread makes its own on
    // first use and frees it when it ends.
    thread_local const std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> context(GEOS_init_r(),
                                                                                               GEOS_finish_r);
    return context.get();
}

struct GeometryDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(Context(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

Geometry Own(GEOSGeometry* result) {
    if (!result)
        throw std::invalid_argument("the points cannot be triangulated");
    return Geometry(result);
}

/// Hands points to GEOS, and finds their indices again in what it returns.
class PointSet {
public:
    explicit PointSet(std::span<const Vec2> points) : points(points) {
        for (std::uint32_t i = 0; i < points.size(); ++i) {
            // Checked before the insertion, because NaN would break the ordering of the map.
            if (!IsFinite(points[i]))
                throw std::invalid_argument("a point to triangulate is not finite");
            // Keeps the first index of repeated points: of (0, 0), (1, 0), (0, 0), the third is
            // found as 0. Widening float to double is exact, so coordinates that GEOS returns
            // unchanged compare equal.
            indices.try_emplace({points[i].x, points[i].y}, i);
        }
    }

    bool HasThreeDistinct() const { return indices.size() >= 3; }

    Geometry AsLine() const { return Own(GEOSGeom_createLineString_r(Context(), ClosedSequence())); }

    Geometry AsPolygon() const {
        Geometry ring = Own(GEOSGeom_createLinearRing_r(Context(), ClosedSequence()));
        // The polygon takes ownership of the ring, hence the release.
        return Own(GEOSGeom_createPolygon_r(Context(), ring.release(), nullptr, 0));
    }

    /// The corners of a polygon, clockwise; none when it is no polygon or has a corner that is not one of the points.
    Indices Corners(const GEOSGeometry* polygon) const {
        // The hull of points in a line is a line and not a polygon, so it ends here with no
        // corners.
        if (GEOSGeomTypeId_r(Context(), polygon) != GEOS_POLYGON)
            return {};

        // Ring and sequence belong to the polygon and must not be freed here.
        const GEOSCoordSequence* ring = GEOSGeom_getCoordSeq_r(Context(), GEOSGetExteriorRing_r(Context(), polygon));
        unsigned size = 0;
        GEOSCoordSeq_getSize_r(Context(), ring, &size);

        Indices corners;
        // A ring repeats its first point at the end, so the last one is left out: a triangle has 4
        // coordinates and 3 corners.
        for (unsigned i = 0; i + 1 < size; ++i) {
            std::pair<double, double> point;
            GEOSCoordSeq_getXY_r(Context(), ring, i, &point.first, &point.second);
            const auto found = indices.find(point);
            // Repairing an outline that crosses itself can add corners at the crossings, which
            // have no index.
            if (found == indices.end())
                return {};
            corners.push_back(found->second);
        }

        char counterClockwise = 0;
        GEOSCoordSeq_isCCW_r(Context(), ring, &counterClockwise);
        if (counterClockwise)
            std::ranges::reverse(corners);
        return corners;
    }

    Indices Triangles(const Geometry& collection) const {
        Indices triangles;
        // The parts are borrowed from the collection, so they are not wrapped in `Geometry`.
        for (int i = 0; i < GEOSGetNumGeometries_r(Context(), collection.get()); ++i)
            std::ranges::copy(Corners(GEOSGetGeometryN_r(Context(), collection.get(), i)),
                              std::back_inserter(triangles));
        return triangles;
    }

private:
    GEOSCoordSequence* ClosedSequence() const {
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(Context(), unsigned(points.size()) + 1, 2);
        // The remainder wraps the extra step to the first point: three points are written as 0, 1,
        // 2, 0. There must be at least one point, which callers ensure with `HasThreeDistinct`.
        for (unsigned i = 0; i <= points.size(); ++i)
            GEOSCoordSeq_setXY_r(Context(), sequence, i, points[i % points.size()].x, points[i % points.size()].y);
        return sequence;
    }

    std::span<const Vec2> points;
    std::map<std::pair<double, double>, std::uint32_t> indices;
};

Indices HullOf(const PointSet& set) {
    return set.HasThreeDistinct() ? set.Corners(Own(GEOSConvexHull_r(Context(), set.AsLine().get())).get()) : Indices();
}

}  // namespace

Triangulation Delaunay(std::span<const Vec2> points) {
    const PointSet set(points);
    // An empty hull means fewer than three distinct points or all of them in a line, so there is
    // nothing to triangulate.
    Indices hull = HullOf(set);
    if (hull.empty())
        return {};

    // The 0 is the snapping tolerance, and false asks for triangles instead of edges.
    return {set.Triangles(Own(GEOSDelaunayTriangulation_r(Context(), set.AsLine().get(), 0, false))), std::move(hull)};
}

Indices ConvexHull(std::span<const Vec2> points) {
    Indices hull = HullOf(PointSet(points));
    // Unlike `Delaunay`, which returns empty lists for such points, this treats them as an error.
    if (hull.empty())
        throw std::invalid_argument("a hull needs three points that are not in a line");
    return hull;
}

Indices TriangulatePolygon(std::span<const Vec2> outline) {
    const PointSet set(outline);
    if (!set.HasThreeDistinct())
        return {};

    // The constrained triangulation expects a valid polygon, so an outline that crosses itself is
    // repaired first.
    const Geometry polygon = Own(GEOSMakeValid_r(Context(), set.AsPolygon().get()));
    return set.Triangles(Own(GEOSConstrainedDelaunayTriangulation_r(Context(), polygon.get())));
}

std::vector<Vec2> GroundPoints(std::span<const Vec3> points) {
    std::vector<Vec2> ground(points.size());
    std::ranges::transform(points, ground.begin(), XZ);
    return ground;
}

float SignedArea(std::span<const Vec2> outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::dvec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Adds up twice the signed area, positive for counter-clockwise outlines with y up. The
        // square (0, 0), (1, 0), (1, 1), (0, 1) gives 0 + 1 + 1 + 0 = 2, an area of 1. Doubles
        // limit the rounding when large products cancel.
        twice += a.x * b.y - b.x * a.y;
    }
    return float(twice / 2);
}

}  // namespace plinth::inline engine
