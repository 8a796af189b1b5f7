/*
 * Deals room type models to the units of one building, in two ways: SetHoModels moves finished
 * models out of a shared list, and LoadHoModelTemplates makes copies of templates. Both match by
 * object name and hand the model to the unit's SetHoModel, which works out the level from that
 * same name. The units in Hos need their data and box before either is called.
 */
#include "danji/tool/DanjiToolDongRenderer.h"

#include "data/loading/DanjiHoModelingMeta.h"
#include "framework/util/DanjiLayer.h"

#include <algorithm>
#include <set>

namespace plinth::danji {

namespace {

// The "_Level" behind the id keeps type 12 from claiming "123_Level1". An id of 0 matches nothing.
bool BelongsTo(const SceneObject& model, const DanjiHoMeta& unit) {
    return unit.룸타입id != 0 && model.Name().starts_with(std::to_string(unit.룸타입id) + "_Level");
}

}  // namespace

void DanjiToolDongRenderer::SetData(BuildingId buildingId, const DanjiBuildingData& buildingData,
                                    std::span<const DanjiHoTransformData> hoTransformDatas) {
    Id = buildingId;
    BuildingData = &buildingData;
    HoTransformDatas = hoTransformDatas;
}

void DanjiToolDongRenderer::Begin() {
    MainCamera = Camera::Main();
    Object().GetOrAddComponent<MeshCollider>();
}

void DanjiToolDongRenderer::End() {
    for (const Ref<SceneObject>& panel : DongPanels)
        Destroy(panel);
}

void DanjiToolDongRenderer::SetHoModels(std::vector<Ref<SceneObject>>& models) {
    for (const Ref<DanjiToolHoRenderer>& ho : Hos) {
        // The set is new for each unit, so a second model of the same name stays for the next one:
        // of two called "7_Level1", two units of type 7 get one each.
        std::set<std::string> taken;
        for (auto model = models.begin(); model != models.end();) {
            if (BelongsTo(**model, ho->Data().meta) && taken.insert((*model)->Name()).second) {
                ho->SetHoModel(**model);
                // Erasing shifts the rest forward, so the loop goes on from the returned position
                // without a step. What remains in the list afterwards belongs to no unit.
                model = models.erase(model);
            } else {
                ++model;
            }
        }
    }
}

void DanjiToolDongRenderer::LoadHoModelTemplates(std::span<const Ref<SceneObject>> templates) {
    for (const Ref<DanjiToolHoRenderer>& ho : Hos) {
        const DanjiHoMeta& meta = ho->Data().meta;
        int wanted = meta.호.empty() ? 0 : meta.층갯수;
        for (const Ref<SceneObject>& source : templates) {
            // The count falls only for templates of this type, since the left test ends the
            // expression for others. With two levels and three matching templates, the third is
            // skipped.
            if (!BelongsTo(*source, meta) || wanted-- <= 0)
                continue;

            SceneObject& model = Instantiate(*source);
            // The unit reads room type and level from the name, so the copy must carry the
            // template's.
            model.SetName(source->Name());
            ho->SetHoModel(model);
            // SetHoModel makes the model a child of the unit only if it has that level; a copy
            // without a parent was turned down and would linger in the scene.
            if (!model.Parent())
                Destroy(Ref(model));
        }
    }
}

std::vector<Ref<SceneObject>> DanjiToolDongRenderer::GetHoModels() const {
    std::vector<Ref<SceneObject>> models;
    // SetHoModel leaves models hidden, so a search of active objects alone would miss them.
    for (const Ref<DanjiToolHoRenderer>& ho : Hos)
        for (const auto& meta : ho->Object().GetComponentsInChildren<DanjiHoModelingMeta>(Inactive::Include))
            models.emplace_back(meta->Object());
    return models;
}

int DanjiToolDongRenderer::GetHoCountByRoomTypes(std::span<const int> roomTypeIds) const {
    return int(std::ranges::count_if(
        Hos, [&](const auto& ho) { return std::ranges::count(roomTypeIds, ho->Data().meta.룸타입id) > 0; }));
}

std::optional<Bounds> DanjiToolDongRenderer::WorldBounds() const {
    const Renderer* renderer = Object().TryGet<Renderer>();
    return renderer ? std::optional(renderer->WorldBounds()) : std::nullopt;
}

std::optional<Vec3> DanjiToolDongRenderer::Center() const {
    const std::optional<Bounds> bounds = WorldBounds();
    return bounds ? std::optional(bounds->Center()) : std::nullopt;
}

bool DanjiToolDongRenderer::IsNearByZero(Vec3 source, Vec3 dest, float epsilon) {
    const Vec3 difference = glm::abs(source - dest);
    return difference.x < epsilon && difference.y < epsilon && difference.z < epsilon;
}

SceneObject& DanjiToolDongRenderer::GenerateMesh(std::vector<Vec3> coordinates, Indices triangles) {
    const auto mesh = std::make_shared<Mesh>(std::move(coordinates), std::move(triangles));
    SceneObject& hull = SceneObject::Create("[HullMesh]");
    hull.SetLayer(DanjiLayer::DanjiHoHullMesh);
    hull.AddComponent<MeshRenderer>().mesh = mesh;
    return hull;
}

// Each step joins one pair to the next: four points from offset 8 give 8, 11, 9 and 8, 10, 11. The
// last pair is not joined to the first, so a closed wall needs its first pair repeated at the end.
Indices DanjiToolDongRenderer::GetSideTriangles(std::size_t pointCount, std::uint32_t offset) {
    Indices triangles;
    for (std::uint32_t i = 0; i + 2 < pointCount; i += 2)
        for (const std::uint32_t corner : {0, 3, 1, 0, 2, 3})
            triangles.push_back(offset + i + corner);
    return triangles;
}

}  // namespace plinth::danji
