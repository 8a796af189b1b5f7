/*
 * Lays out a row of parking slots and places the entrances of underground car parks. For the row,
 * LayOutSlots yields positions and normals, and each slot gets a randomly drawn template. Its
 * painted line is collected for one combined mesh, after which the instance is either kept for its
 * car or destroyed. The entrances are simpler: one model at each coordinate, scaled to its width.
 */
#include "danji/environment/facilities/kinds/DanjiFacilityParking.h"

#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/facilities/GroundPlacement.h"
#include "engine/Engine.h"
#include "engine/geometry/MeshExtensions.h"
#include "engine/system/Random.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

namespace plinth::danji {
namespace {

constexpr float SmallestSide = 3, EndMargin = 2, SlotPitch = 3.2f, SlotDepth = 5.3f;
constexpr float LongestRow = 2000;
constexpr int TemplatesWithCar = 4;

struct Slot {
    Vec3 position;
    Vec3 normal;
};

std::vector<Slot> LayOutSlots(const Bound2D& bound) {
    // Stops a broken record before it can fill the scene with thousands of instances.
    if (bound.size.x > LongestRow)
        throw std::out_of_range("the car park is too long to be real");

    const Vec2 start = bound.centre - bound.axis_a * bound.size.x / 2.f;
    std::vector<Slot> slots;
    Vec3 previousNormal;
    // The row keeps 2 metres free at both ends: a length of 12 gives slots at 2, 5.2 and 8.4, and
    // 11.6 is past the limit of 10.
    for (float along = EndMargin; along < bound.size.x - EndMargin; along += SlotPitch) {
        const Vec2 place = start + bound.axis_a * along;
        const RaycastHit ground = RaycastToSurface(FromXZ(place));
        // The sum of two neighbouring normals points midway between them, which softens the change
        // of tilt from slot to slot. The sum is not normalized.
        slots.push_back({FromXZ(place, ground.point.y), ground.normal + previousNormal});
        previousNormal = ground.normal;
    }
    return slots;
}

// The templates with a car must come first in the list. Without cars the draw starts at 4, so a
// list of only four templates throws.
int DrawTemplate(int count) {
    const int first = Service<PlinthQualitySetting>().Car ? 0 : TemplatesWithCar;
    if (first >= count)
        throw std::out_of_range("there is no template for a parking slot");
    return Random::Range(first, count);
}

/// The renderer at "Center/Model", if there is one.
Ref<Renderer> ShadowlessBody(SceneObject& instance) {
    const Ref<SceneObject> model = instance.FindChild("Center/Model");
    Ref<Renderer> renderer = model ? model->GetComponent<Renderer>() : nullptr;
    if (renderer)
        renderer->shadowMode = ShadowMode::Off;
    return renderer;
}

}  // namespace

void DanjiFacilityParking::Build(const FacilityContext& context) {
    const std::optional<Bound2D> bound = PlaceOnFootprint();
    if (!bound || bound->size.y < SmallestSide)
        return;

    const auto& templates = context.assets.ParkingTemplates;
    const Vec3 lineScale(1, std::min(1.f, bound->size.y / SlotDepth), 1);
    std::vector<CombineInstance> lines;
    MaterialPtr paint;

    for (const Slot& slot : LayOutSlots(*bound)) {
        const int drawn = DrawTemplate(int(templates.size()));
        SceneObject& instance = AddModel(*templates[drawn]);
        instance.SetRotation(FromToRotation(axis::Up, slot.normal) * instance.Rotation());
        instance.SetPosition(slot.position);

        MeshRenderer& line = instance.Require<MeshRenderer>("Parking_Line");
        // The line shrinks on shallow footprints: a depth of 4 gives about 0.75, and from 5.3 on
        // it keeps its size. Scale and height must be set before the matrix is read below.
        line.Object().SetLocalScale(line.Object().LocalScale() * lineScale);
        line.Object().SetPosition(WithY(line.Object().Position(), slot.position.y));
        lines.push_back({line.mesh, line.Object().LocalToWorld()});
        paint = paint ? paint : line.SharedMaterial();

        // The combined mesh takes over the line, so an instance with a car loses only that, and
        // one without a car goes entirely.
        DestroyImmediate(drawn < TemplatesWithCar ? line.Object() : instance);
        if (drawn < TemplatesWithCar)
            context.culling.AddRenderer(ShadowlessBody(instance), {.dongViewIgnore = true});
    }
    // The matrices were in world space, so the whole row becomes one mesh with the material of the
    // first line that had one.
    AddWorldMesh("cars_line", DanjiLayer::Default, MeshExtensions::Combine(lines), paint);
}

void DanjiFacilityUnderParking::UpdateInWindowView(const std::optional<Bounds>& selectedHoBound) {
    constexpr float HidingDistance = 30;

    const auto isClose = [&](Vec3 point) {
        return Distance(point, selectedHoBound->ClosestPoint(point)) <= HidingDistance;
    };
    // This only ever hides: without a selection, or when no point is within 30 metres, the object
    // stays as it was. UpdateInDongView can bring it back.
    if (selectedHoBound && std::ranges::any_of(data.Coordinates, isClose))
        Object().SetActive(false);
}

void DanjiFacilityUnderParking::Build(const FacilityContext& context) {
    constexpr float ModelWidth = 7.5f;

    CalculateRaycastedCoordinate(data.Coordinates, Anomalies::Keep);
    for (Vec3 point : data.Coordinates) {
        SceneObject& entrance = AddModel(*context.assets.BasementParkingTemplate);
        entrance.SetPosition(point);
        entrance.Rotate({0, Meta().direction, 0});
        // A 도로폭 of 6 scales the x axis by 0.8, and 7.5 leaves it as it is.
        entrance.SetLocalScale(entrance.LocalScale() * Vec3(Meta().도로폭 / ModelWidth, 1, 1));
        ShadowlessBody(entrance);
    }
}

}  // namespace plinth::danji
