/*
 * Builds the facility buildings from the lowest order up and sorts their renderers into two
 * groups, which are then switched separately. Tops of decks go to `deckTops` and are turned off
 * for good by SinkUnderDecals. The renderers of other buildings go to `areaBuildings`, which
 * HideInFrontOf and ShowAll turn off and on as the camera moves.
 */
#include "danji/environment/facilities/FacilityBuildings.h"

#include "danji/environment/facilities/DanjiFacilityTagSystem.h"
#include "danji/environment/facilities/kinds/DanjiFacilityBuilding.h"

namespace plinth::danji {
namespace {

constexpr float SinkMetres = 0.1f, CullingDistance = 50;

// Records without meta count as order 0, and equal orders keep the order of the records: orders 2,
// none, 1 come out as none, 1, 2. The pointers lead into `records`, which must outlive the result.
std::vector<const DanjiFacilityData*> LowestFirst(std::span<const DanjiFacilityData> records) {
    std::vector<const DanjiFacilityData*> ordered;
    for (const DanjiFacilityData& record : records) {
        if (record.name != "출입구")
            ordered.push_back(&record);
    }
    std::ranges::stable_sort(ordered, {}, [](auto* record) { return record->meta ? record->meta->zOrder : 0; });
    return ordered;
}

}  // namespace

FacilityBuildings::FacilityBuildings(SceneObject& ground, std::span<const DanjiFacilityData> records,
                                     const FacilityContext& context, DanjiFacilityTagSystem& tags)
    : root(SceneObject::Create("FacilityBuildingRoot")) {
    root->SetParent(ground);

    for (const DanjiFacilityData* record : LowestFirst(records)) {
        auto& building = SceneObject::Create(record->name, root).AddComponent<DanjiFacilityBuilding>();
        building.Initialize(*record, context);
        tags.AddTag(building);

        if (!building.Meta().allowRooftopDecal)
            std::ranges::copy(building.Object().GetComponentsInChildren<MeshRenderer>(), back_inserter(areaBuildings));
        else if (building.TopRenderer())
            deckTops.push_back(building.TopRenderer());
    }
}

void FacilityBuildings::SinkUnderDecals() {
    // Sets the position instead of adding to it, so a second call sinks nothing further.
    root->SetPosition(axis::Down * SinkMetres);
    for (const Ref<MeshRenderer>& top : deckTops)
        top->SetEnabled(false);
}

void FacilityBuildings::HideInFrontOf(const Bounds& dong, const SceneObject& camera) {
    const Vec2 focus = XZ(dong.Center());
    const float range = Distance(XZ(camera.Position()), focus) + CullingDistance;
    const auto depthOf = [&](const Bounds& bounds) {
        return Dot(bounds.Center() - camera.Position(), camera.Forward());
    };

    // Parts outside the range that don't touch the building keep the state they had, until
    // ShowAll.
    for (const Ref<MeshRenderer>& part : areaBuildings) {
        const Bounds bounds = part->WorldBounds();
        // With the selected building at depth 100, a part at depth 60 or -20 is hidden, while one
        // at 120, or at -60 well behind the camera, is shown.
        if (bounds.Intersects(dong) || Distance(XZ(bounds.Center()), focus) < range)
            part->SetEnabled(depthOf(bounds) <= -CullingDistance || depthOf(bounds) >= depthOf(dong));
    }
}

void FacilityBuildings::ShowAll() {
    for (const Ref<MeshRenderer>& part : areaBuildings)
        part->SetEnabled(true);
}

}  // namespace plinth::danji
