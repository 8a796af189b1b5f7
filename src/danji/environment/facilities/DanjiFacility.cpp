/*
 * Shared steps with which the kinds of facility place themselves and add meshes, models and ground
 * decals. `Initialize` stores the record and then runs the kind's `Build`, which calls on the
 * helpers here. Heights come from rays cast to the ground, so the ground must be in place before a
 * facility is built.
 */
#include "danji/environment/facilities/DanjiFacility.h"

#include "danji/core/GroundQueries.h"
#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/facilities/GroundPlacement.h"
#include "engine/render/DecalProjector.h"
#include "engine/system/Log.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {
namespace {

/// What stands in a building's shadow anyway need not cast one.
void HiddenShadowOff(Renderer& renderer) {
    // The ray starts at the middle of the bounds, so a renderer counts as shadowed or not as a
    // whole. The mode is tested first, which spares the ray for those that cast no shadow.
    const Ray toSun{renderer.WorldBounds().Center(), DanjiCullingSystem::ToSun()};
    if (renderer.shadowMode == ShadowMode::On && Physics::Raycast(toSun, Infinity, DanjiCullingSystem::ShadowCasters))
        renderer.shadowMode = ShadowMode::Off;
}

}  // namespace

void DanjiFacility::Initialize(DanjiFacilityData record, const FacilityContext& context) {
    data = std::move(record);
    // The record is stored before the build, so the name and the meta data can be read even after
    // an error.
    initialized = Guarded([&] { Build(context); });
    if (!initialized && HidesOnError())
        Object().SetActive(false);
}

std::optional<Vec3> DanjiFacility::TagPosition() const {
    const Vec3 middle = Average(data.Coordinates);
    return WithY(middle, RaycastToGround(middle).point.y);
}

// Three points or fewer, or another type of coordinates, give none and leave the object where it
// is. The same holds when no bound can be calculated.
std::optional<Bound2D> DanjiFacility::PlaceOnFootprint(QuadFit quadFit) {
    if (data.coordinatesType != "POLYGON" || data.Coordinates.size() <= 3)
        return {};

    std::optional<Bound2D> bound = CalculateBound(data.Coordinates, quadFit);
    if (bound) {
        Object().SetPosition(FromXZ(bound->centre, RaycastToSurface(FromXZ(bound->centre)).point.y));
        Object().SetForward(FromXZ(bound->AxisB()));
    }
    return bound;
}

MeshRenderer& DanjiFacility::AddWorldMesh(std::string name, DanjiLayer layer, MeshPtr mesh, MaterialPtr material,
                                          float lift) {
    // The position and rotation are set in the world, which cancels those of the facility. The
    // mesh thus stays in place even after `PlaceOnFootprint` has moved the object.
    SceneObject& child = SceneObject::Create(std::move(name), Object());
    child.SetLayer(layer);
    child.SetPosition(axis::Up * lift);
    child.SetRotation({});

    MeshRenderer& renderer = child.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.shadowMode = ShadowMode::Off;
    return renderer;
}

SceneObject& DanjiFacility::AddModel(SceneObject& model) {
    return Instantiate(model, Object(), [](SceneObject& copy) { copy.SetLayerRecursively(DanjiLayer::Facility); });
}

SceneObject& DanjiFacility::GenerateModel(SceneObject& model, const Bound2D& bound, float scale, ModelFit fit,
                                          DanjiCullingSystem& culling) {
    // A template's positions are for a footprint of ten metres each way.
    constexpr float Spread = 0.95f / 10;

    // The centre's offset is stretched with the footprint and kept just inside it: 5 metres in the
    // template become 5 x 20 x 0.095 = 9.5 on a side of 20 metres, whose edge is at 10.
    SceneObject& instance = AddModel(model);
    SceneObject& center = instance.Require("Center");
    center.SetLocalPosition(FromXZ(XZ(center.LocalPosition()) * bound.size * Spread));
    center.SetLocalScale(center.LocalScale() * scale);

    // Cast after the centre has been shifted, to get the height and slope at its final spot.
    // Ground at 12 puts the centre at 11.1.
    const RaycastHit ground = RaycastToSurface(center.Position());
    center.SetPosition(WithY(center.Position(), ground.point.y - ModelSink));
    if (fit == ModelFit::FollowSlope) {
        center.SetRotation(FromToRotation(axis::Up, ground.normal) * center.Rotation());
        // Everything of such a model is laid out within its centre's own mesh.
        center.ForEachDescendant([&](SceneObject& part) {
            if (&part != &center)
                part.SetLocalPosition({});
        });
    }

    // Comes last, because the culling takes what is registered not to move, and the shadow test
    // starts from the final bounds.
    for (const Ref<MeshRenderer>& renderer : center.GetComponentsInChildren<MeshRenderer>()) {
        culling.AddRenderer(renderer, {.dongViewIgnore = true});
        HiddenShadowOff(*renderer);
    }
    return instance;
}

Material& DanjiFacility::GenerateGroundDecal(SceneObject& decal, const DecalFit& box, float yaw, float lift,
                                             const Ref<Renderer>& surface) {
    SceneObject& instance = AddModel(decal);
    instance.SetPosition(box.center);
    instance.SetLocalEulerAngles({0, yaw, 0});
    instance.SetLocalScale(box.size);

    // The decal is projected from the box's own place and raised afterwards, so `lift` does not
    // change which ground the box covers. The target has to be set before projecting.
    DecalProjector& projector = instance.Require<DecalProjector>();
    projector.target = surface;
    projector.Project();
    instance.SetPosition(box.center + axis::Up * lift);
    return instance.Require<MeshRenderer>().OwnMaterial();
}

}  // namespace plinth::danji
