/*
 * Turns the surrounding buildings into meshes that can be drawn and hit, after setting them down
 * on the terrain. Buildings for which `IsHS` holds are joined into one object per neighbouring
 * complex; the others are merged by area through `MergeGroups`. Both ways end in `Add`, which
 * records the renderer, collider and bounds that `Cull` later works on.
 */
#include "danji/environment/surroundings/AreaBuildingSet.h"

#include "engine/physics/Collider.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {
namespace {

constexpr float CellSize = 100;

}  // namespace

AreaBuildingSet::AreaBuildingSet(SceneObject& parent, const DanjiAroundData& arounds, MaterialPtr material)
    : root(SceneObject::Create("AroundBuildings", parent)), material(std::move(material)) {
    std::vector<Polygon> dropped = AdjustFloorCoordinates(arounds.buildings, LayerMask::Of(DanjiLayer::Land));

    MergeGroups plain(CellSize);
    std::unordered_map<BuildingId, Polygon> apartments;
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        // `dropped` runs parallel to `arounds.buildings`, so the index links a shape to its
        // record. Of several records with the same id the first is kept.
        if (const DanjiAroundBuildingsData& record = arounds.buildings[i]; record.IsHS())
            apartments.try_emplace(record.meta.bd_id, std::move(dropped[i]));
        else
            plain.Add(std::move(dropped[i]));
    }
    for (BuildingGroup& group : std::move(plain).Take())
        Add(std::move(group));

    // Shapes are copied, so a building listed by two complexes appears in both. One that no
    // complex lists gets no object.
    for (const AroundDanjiData& danji : arounds.danjis) {
        Polygon points;
        for (const int id : danji.buildingIds) {
            if (const auto found = apartments.find(id); found != apartments.end())
                points.insert(points.end(), found->second.begin(), found->second.end());
        }
        if (points.empty())
            continue;

        // Points were found, so at least one id is known and the search cannot come back empty.
        const int first = *std::ranges::find_if(danji.buildingIds, [&](int id) { return apartments.contains(id); });
        neighbours.push_back({&danji, first, Add({"[AreaDanji:" + danji.areaDanjiName + "]", std::move(points)})});
    }
}

AreaBuildingSet::~AreaBuildingSet() {
    Destroy(root);
}

void AreaBuildingSet::Cull(const std::optional<Bounds>& box) {
    for (Building& building : buildings) {
        const bool culled = box && box->Intersects(building.bounds);
        // Acts only when the state changes, so repeated calls do not switch on what something else
        // has disabled. Without a box, everything culled earlier returns.
        if (std::exchange(building.culled, culled) != culled) {
            building.renderer->SetEnabled(!culled);
            building.collider->SetEnabled(!culled);
        }
    }
}

MeshRenderer& AreaBuildingSet::Add(BuildingGroup group) {
    SceneObject& object = SceneObject::Create(std::move(group.name), root);
    object.SetLayer(DanjiLayer::AreaBuilding);

    const auto mesh = std::make_shared<Mesh>(Mesh::FromTriangleList(std::move(group.points)));
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>(mesh, material);
    buildings.push_back({renderer, object.AddComponent<MeshCollider>(mesh), renderer.WorldBounds()});
    return renderer;
}

}  // namespace plinth::danji
