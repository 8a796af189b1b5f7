/*
 * Narrows the tops of windowless walls down to the few edges that can carry a name. Pieces of one
 * wall are joined first, so that length is judged on the whole wall. Short and low edges then go,
 * stacked ones are reduced to the higher, and those that look into the building are dropped last.
 * The result may be empty.
 */
#include "danji/buildings/geometry/PanelEdges.h"

#include "danji/buildings/geometry/UVHelper.h"

#include <algorithm>
#include <set>

namespace plinth::danji {
namespace {

using Edges = std::vector<PanelEdge>;

constexpr float WantedLength = 8;
constexpr float JoiningGap = 1, JoiningCosine = 0.9f;

PanelEdge EdgeBetween(Vec3 a, Vec3 b, Vec3 normal) {
    return Length(a) < Length(b) ? PanelEdge{b, a, normal} : PanelEdge{a, b, normal};
}

Edges TopsOfBlankWalls(const Facade& facade) {
    Edges edges;
    for (const FacadePolygon& polygon : facade.polygons) {
        // Without directions, a wall with windows cannot be told from a blank one.
        if (polygon.livingRoomDirs.empty())
            continue;

        const auto points = polygon.Slice(facade.mesh.Positions()), normals = polygon.Slice(facade.mesh.Normals());
        for (std::size_t i = 0; i < points.size(); i += 3) {
            // Takes a triangle's first two points as the wall's top edge, so the list must keep
            // that vertex order. Only the first point's height is tested.
            if (points[i].y == polygon.bounds.max.y && !UVHelper::IsLevel(normals[i]) &&
                !UVHelper::IsLivingRoomWall(normals[i], polygon.livingRoomDirs))
                edges.push_back(EdgeBetween(points[i], points[i + 1], normals[i]));
        }
    }
    return edges;
}

std::optional<PanelEdge> Joined(const PanelEdge& a, const PanelEdge& b) {
    if (Dot(a.normal, b.normal) <= JoiningCosine)
        return {};
    // Say one edge runs from 40 to 30 away from the origin and the other from 29.5 to 20. The gap
    // is 0.5, and they become one edge from 40 to 20.
    if (Distance(a.v2, b.v1) < JoiningGap)
        return EdgeBetween(a.v1, b.v2, a.normal);
    if (Distance(a.v1, b.v2) < JoiningGap)
        return EdgeBetween(b.v1, a.v2, b.normal);
    return {};
}

std::optional<PanelEdge> HigherOfStacked(const PanelEdge& a, const PanelEdge& b) {
    // One shared end in plan, `v1` with `v1` or `v2` with `v2`, is enough to count as stacked. At
    // equal heights `b` stays.
    if (XZ(a.v1) != XZ(b.v1) && XZ(a.v2) != XZ(b.v2))
        return {};
    return a.v1.y > b.v1.y ? a : b;
}

/// Replaces pairs by what `combine` makes of them, until it makes nothing of any.
Edges Reduce(const Edges& edges, auto combine) {
    Edges kept;
    for (PanelEdge edge : edges) {
        for (auto other = kept.begin(); other != kept.end();) {
            if (const std::optional<PanelEdge> combined = combine(*other, edge)) {
                edge = *combined;
                kept.erase(other);
                // The combined edge may fit one that was already passed, so the search starts
                // over. Each merge takes one out of `kept`, which ends the loop.
                other = kept.begin();
            } else {
                ++other;
            }
        }
        kept.push_back(edge);
    }
    return kept;
}

bool IsOnTwoHighestRoofs(const PanelEdge& edge, const std::set<float, std::greater<>>& roofs) {
    // The exact lookup works because edges were picked at their polygon's top height. With roofs
    // at 60, 57 and 40, edges at 60 and 57 pass.
    const auto roof = roofs.find(edge.v1.y);
    return roof != roofs.end() && std::distance(roofs.begin(), roof) < 2;
}

bool FacesIntoBuilding(const PanelEdge& edge, const Facade& facade) {
    return std::ranges::any_of(facade.polygons, [&](const FacadePolygon& polygon) {
        // Moves both ends out along the normal and tests them against one polygon's box, not its
        // true outline.
        return polygon.bounds.Contains(edge.v1 + edge.normal) && polygon.bounds.Contains(edge.v2 + edge.normal);
    });
}

}  // namespace

Edges ChoosePanelEdges(const Facade& facade) {
    Edges edges = Reduce(TopsOfBlankWalls(facade), Joined);
    if (edges.empty())
        return {};

    std::set<float, std::greater<>> roofs;
    for (const FacadePolygon& polygon : facade.polygons) {
        if (polygon.vertexCount > 0)
            roofs.insert(polygon.bounds.max.y);
    }

    // If the longest edge measures 6, the limit drops from 8 to 6, so the length test alone never
    // removes every edge.
    const float shortest = std::min(WantedLength, std::ranges::max(edges, {}, &PanelEdge::Length).Length());
    std::erase_if(edges,
                  [&](const PanelEdge& edge) { return edge.Length() < shortest || !IsOnTwoHighestRoofs(edge, roofs); });

    // Comes after the length test, as a short edge higher up would otherwise displace a long one
    // below.
    edges = Reduce(edges, HigherOfStacked);
    std::erase_if(edges, [&](const PanelEdge& edge) { return FacesIntoBuilding(edge, facade); });
    return edges;
}

}  // namespace plinth::danji
