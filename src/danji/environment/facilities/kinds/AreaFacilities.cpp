/*
 * Turns outlines into painted ground, meshes and models. A Build first makes sure that it has a
 * footprint or an outline, and where it needs the points on the land, it runs
 * CalculateRaycastedCoordinate on `data.Coordinates` before any mesh or decal is made from them.
 * The playground and the water also build a floor mesh, give it a collider and hand it to
 * GenerateGroundDecal together with the fit of the decal.
 */
#include "danji/environment/facilities/kinds/AreaFacilities.h"

#include "danji/environment/facilities/GroundPlacement.h"
#include "danji/environment/facilities/geometry/OutlineMeshes.h"

namespace plinth::danji {
namespace {

constexpr float FloorLift = 0.25f;

/// Around the points, centred on what `shape` covers.
DecalFit FitAround(std::span<const Vec3> points, float yaw, const Renderer& shape) {
    // Size and height come from the points; only x and z of the centre are replaced, by those of
    // the bounds of `shape`.
    DecalFit fit = CalculateFitSize(points, yaw);
    const Vec3 middle = shape.WorldBounds().Center();
    fit.center = {middle.x, fit.center.y, middle.z};
    return fit;
}

}  // namespace

void DanjiFacilityGym::Build(const FacilityContext& context) {
    constexpr float DecalLift = 0.25f;

    const std::optional<Bound2D> bound = PlaceOnFootprint();
    if (!bound)
        return;

    CalculateRaycastedCoordinate(data.Coordinates, Anomalies::Keep);
    const DecalFit fit = CalculateFitSize(data.Coordinates, Object().EulerAngles().y);
    // The footprint gives the ground size and the fitted points give the height. Width and depth
    // are swapped to go with the quarter turn of 90 passed below.
    const DecalFit court{FromXZ(bound->centre, fit.center.y), {bound->size.y, fit.size.y, bound->size.x}};
    GenerateGroundDecal(*context.assets.GymDecalTemplate, court, 90, DecalLift);
}

void DanjiFacilityPlayGround::Build(const FacilityContext& context) {
    constexpr float DecalLift = -0.2f, PatternMetres = 50;
    constexpr float SmallestSide = 4, FullSizeSide = 15, BaseNudge = 0.01f, EdgeHeight = 2;

    const std::optional<Bound2D> bound = PlaceOnFootprint(QuadFit::Square);
    if (!bound)
        return;

    // Neither the edge nor the floor is seen itself: the edge gives the paint its middle, and the floor carries the
    // paint and the equipment. The edge leaves out the outline's closing side.
    CalculateRaycastedCoordinate(data.Coordinates, Anomalies::TakeNeighbour);
    const std::span<const Vec3> open = std::span(data.Coordinates).first(data.Coordinates.size() - 1);
    MeshRenderer& edge = AddWorldMesh("PlayGround_Edge", DanjiLayer::Default, EdgeMesh(open, EdgeHeight), nullptr);
    MeshRenderer& floor =
        AddWorldMesh("PlayGround_Floor", DanjiLayer::Environment, FloorMesh(data.Coordinates), nullptr, FloorLift);
    floor.Object().AddComponent<MeshCollider>(floor.mesh);

    const DecalFit fit = FitAround(data.Coordinates, Object().EulerAngles().y, edge);
    // FitAround has read its bounds by now, and nothing else needs the edge to be drawn.
    edge.SetEnabled(false);
    Material& paint = GenerateGroundDecal(*context.assets.PlayGroundDecalTemplate, fit, 0, DecalLift, floor);
    // One repeat of the pattern covers 50 metres, so a floor of 20 by 10 metres shows 0.4 by 0.2
    // of it. The offset is then 0.3 and 0.4, which keeps the middle of the picture in the middle
    // of the floor.
    const Vec2 repeats = XZ(fit.size) / PatternMetres;
    paint.SetTextureScale(property::BaseMap, repeats);
    paint.SetTextureOffset(property::BaseMap, (1.f - repeats) / 2.f);
    // Removes the renderer alone: its object stays, and so does the collider on it. This has to
    // follow the decal, which is given this renderer.
    DestroyImmediate(Ref<Component>(floor));

    // Under 4 metres there is no equipment. From there it shrinks with the side, so 6 metres give
    // a scale of 0.4, and from 15 metres on it keeps its full size.
    if (const float side = bound->size.y; side >= SmallestSide) {
        SceneObject& model = GenerateModel(*context.assets.PlayGroundTemplate, *bound,
                                           std::min(side / FullSizeSide, 1.f), ModelFit::FollowSlope, context.culling);
        // Keeps the equipment's base off the painted floor.
        if (const Ref<MeshRenderer> base = model.GetComponentInChildren<MeshRenderer>()) {
            SceneObject& object = base->Object();
            // The nudge follows the object's own z scale: 0.01 at a scale of 1, and 1 at a scale
            // of 100.
            object.SetLocalPosition(object.LocalPosition() + Vec3(0, 0, BaseNudge * object.LocalScale().z));
        }
    }
}

void DanjiFacilityPlayGroundBoundary::Build(const FacilityContext& context) {
    constexpr float Height = 2, Thickness = 1;

    const MaterialPtr& material = context.assets.PlaygroundEdgeMaterial;
    // The hole only decides whether there is a hedge at all; the mesh follows `data.Coordinates`.
    if (data.Coordinates.empty() || data.HoleCoordinates.empty() || !material)
        return;

    CalculateRaycastedCoordinate(data.Coordinates, Anomalies::TakeNeighbour);
    AddWorldMesh("PlayGroundBoundary_1", DanjiLayer::Facility, BoundaryMesh(data.Coordinates, Height, Thickness),
                 material);
}

void DanjiFacilityRecycle::Build(const FacilityContext& context) {
    if (const std::optional<Bound2D> bound = PlaceOnFootprint())
        GenerateModel(*context.assets.RecycleTemplate, *bound, 1, ModelFit::Upright, context.culling);
}

void DanjiFacilityWater::Build(const FacilityContext& context) {
    constexpr float EdgeHeight = 1, Depth = 0.2f, BoxHeight = 5;

    // Only the presence of a rectangle matters here, as the meshes follow the outline itself.
    if (!PlaceOnFootprint())
        return;

    const FacilityAssets& assets = context.assets;
    CalculateRaycastedCoordinate(data.Coordinates, Anomalies::TakeNeighbour);
    AddWorldMesh("Water_Edge", DanjiLayer::Default, EdgeMesh(data.Coordinates, EdgeHeight), assets.WaterEdgeMaterial);
    MeshRenderer& bed = AddWorldMesh("Water_Floor", DanjiLayer::Decal, FloorMesh(data.Coordinates),
                                     assets.WaterFloorMaterial, FloorLift);
    bed.Object().AddComponent<MeshCollider>(bed.mesh);

    DecalFit fit = FitAround(data.Coordinates, Object().EulerAngles().y, bed);
    // A fixed height replaces the fitted one, so the box does not depend on how much the outline
    // rises and falls.
    fit.size.y = BoxHeight;
    GenerateGroundDecal(*assets.WaterDecalTemplate, fit, 0, Depth, bed);
}

}  // namespace plinth::danji
