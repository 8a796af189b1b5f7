/*
 * Gives a unit the interior of its room type, building it once and sharing it through the
 * `GeneratedModel` cache. Both ways of filling it try the cache first, which moves finished levels
 * into this unit or else reserves the room type's entry. New levels then go through `Build` or
 * `BuildEmpty` to `Adopt`, which stores them in that entry, and on to `Attach`, which places them
 * and fills the slot. Slots and cache refer to the same level objects, so destroying one affects
 * other units of the type too.
 */
#include "danji/buildings/units/DanjiHoModel.h"

#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoModelInterior.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/UnitModels.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/interior/GroundPlanBuilder.h"
#include "danji/interior/LevelPlacement.h"
#include "danji/interior/v1/ModelBuilder.h"
#include "data/loading/DanjiHoModelingMeta.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <charconv>

namespace plinth::danji {

namespace {

Bounds BoundsOfVertices(const MeshRenderer& renderer) {
    // Turning the mesh's box instead would overshoot: a diamond 10 across, turned by 45 degrees,
    // spans about 7.1 by its vertices but 14.1 by its box.
    std::vector<Vec3> points = renderer.mesh->Positions();
    for (Vec3& point : points)
        point = renderer.Object().TransformPoint(point);
    return Bounds::Of(points);
}

}  // namespace

// `Meta()` reads `ho`, so `ho` must stay declared before `slots`. Placements beyond the last level
// are ignored.
DanjiHoModel::DanjiHoModel(const DanjiServices& services, DanjiHoRenderer& ho, const Placements& placements)
    : services(services), ho(ho), slots(LevelCount(Meta())) {
    for (std::size_t i = 0; i < std::min(slots.size(), placements.size()); ++i)
        slots[i].placement = *placements[i];
}

const DanjiHoMeta& DanjiHoModel::Meta() const {
    return ho.Data().meta;
}

void DanjiHoModel::Generate(std::span<const DanjiHoModelData> records) {
    if (AttachCached())
        return;

    if (records.size() != slots.size()) {
        BuildEmpty(0);
        return;
    }
    for (const DanjiHoModelData& record : records) {
        // The first record of a level wins, and one outside the unit's range is skipped.
        if (HasSlot(record.Level) && !Level(record.Level))
            Build(record.Level, LevelSource::GroundPlan, record.WindowPoints, [&](LevelParts& parts) {
                BuildFromGroundPlan(parts, *services.danji.StaticAssets().interior, record);
            });
    }
}

void DanjiHoModel::SetHoModels(const std::vector<Ref<SceneObject>>& models) {
    if (!AttachCached()) {
        if (models.empty())
            BuildEmpty(0);

        for (const Ref<SceneObject>& model : models) {
            const int floor = slots.size() == 1 ? 0 : LevelOfModel(model->Name(), Meta().룸타입id);
            if (!HasSlot(floor))
                continue;

            const auto* meta = model->TryGet<DanjiHoModelingMeta>();
            const auto windowPoints = meta ? meta->WindowPoints : std::vector<WindowPoint>();
            // A later model for the same floor replaces the earlier one, which `Adopt` destroys.
            Build(floor, LevelSource::Model, windowPoints,
                  [&](LevelParts& parts) { BuildFromModel(parts, services.danji, *model, Meta(), floor); });
        }
    }

    // They go back even when the cache served the unit, and otherwise only after building, which
    // reads them.
    for (const Ref<SceneObject>& model : models)
        services.buildings->Models().ReturnHoModel(*model);
}

void DanjiHoModel::End() {
    // Taking the entry out, not just emptying it, lets the next request build the room type
    // afresh.
    if (const auto cached = services.buildings->Models().GeneratedModel.extract(Meta().룸타입id)) {
        for (const Ref<DanjiHoModelInterior>& level : cached.mapped())
            if (level)
                Destroy(Ref(level->Object()));
    }
}

/// False when the room type is new; it then gets its place in the cache.
bool DanjiHoModel::AttachCached() {
    // An entry counts as cached even where its levels are missing, so these are not built again
    // until `End` removes it.
    const auto [cached, isNew] = services.buildings->Models().GeneratedModel.try_emplace(Meta().룸타입id, slots.size());
    for (const Ref<DanjiHoModelInterior>& level : cached->second)
        if (level && HasSlot(level->Floor()))
            Attach(*level);
    return !isNew;
}

void DanjiHoModel::Build(int floor, LevelSource source, std::vector<WindowPoint> windowPoints,
                         const std::function<void(LevelParts&)>& build) {
    auto& level = DanjiHoModelInterior::Create(services, Meta().룸타입id, floor, source, std::move(windowPoints));
    // A level without a wall is dropped like a failed one: `AttachTo` centres on the wall and
    // `Attach` measures it.
    if (Guarded([&] { build(level.Parts()); }) && level.Parts().Wall()) {
        Adopt(level);
        return;
    }

    Log::Warning("Interior {} cannot be built, and is left empty", level.Object().Name());
    DestroyImmediate(Ref(level.Object()));
    BuildEmpty(floor);
}

void DanjiHoModel::BuildEmpty(int floor) {
    Adopt(DanjiHoModelInterior::Create(services, Meta().룸타입id, floor, LevelSource::Empty));
}

void DanjiHoModel::Adopt(DanjiHoModelInterior& level) {
    // The room type's entry must exist, or `at` throws; `AttachCached` has made it before a level
    // is built.
    Ref<DanjiHoModelInterior>& cached =
        services.buildings->Models().GeneratedModel.at(Meta().룸타입id).at(level.Floor());
    if (cached)
        DestroyImmediate(Ref(cached->Object()));
    cached = level;
    Attach(level);
}

void DanjiHoModel::Attach(DanjiHoModelInterior& level) {
    Slot& slot = slots[level.Floor()];
    slot.level = level;
    level.AttachTo(ho, slot.placement, activeFloorIndex);
    slot.bounds = level.IsEmptyModel() ? ho.WorldBounds() : BoundsOfVertices(*level.Parts().Wall());
}

bool DanjiHoModel::HasHoModel() const {
    const auto isFilled = [](const Slot& slot) { return bool(slot.level); };
    const auto isPlaceholder = [](const Slot& slot) { return slot.level && slot.level->IsEmptyModel(); };
    // Missing levels do not count against it: with one of two levels built and no placeholder,
    // this is true, and so is `HasEmptyHoModelMesh`.
    return std::ranges::any_of(slots, isFilled) && std::ranges::none_of(slots, isPlaceholder);
}

bool DanjiHoModel::HasEmptyHoModelMesh() const {
    return std::ranges::any_of(slots, [](const Slot& slot) { return !slot.level || slot.level->IsEmptyModel(); });
}

void DanjiHoModel::ShowHoModel(bool show) {
    if (DanjiHoModelInterior* level = Level(activeFloorIndex))
        level->Active(show);
}

void DanjiHoModel::SetActiveFloorIndex(int level) {
    activeFloorIndex = level;
    for (const Slot& slot : slots)
        if (slot.level && slot.level->IsSelected())
            slot.level->Active(slot.level->Floor() == level);
}

DanjiHoModelInterior* DanjiHoModel::Level(int level) const {
    return HasSlot(level) ? slots[level].level.Get() : nullptr;
}

const Renderer* DanjiHoModel::WallOf(int level) const {
    return Level(level) ? Level(level)->Parts().Wall().Get() : nullptr;
}

std::span<const WindowPoint> DanjiHoModel::WindowPoints(int level) const {
    return Level(level) ? Level(level)->WindowPoints() : std::span<const WindowPoint>();
}

const DanjiHoTransformData& DanjiHoModel::Placement(int level) const {
    static const DanjiHoTransformData neutral;
    return HasSlot(level) ? slots[level].placement : neutral;
}

float DanjiHoModel::GetAngle(int level) const {
    return PlacedAngle(Placement(level), Level(level) ? Level(level)->InitialAngle() : 0);
}

Vec3 DanjiHoModel::HoModelVertexToWorld(Vec3 vertex, int level) const {
    // `AttachTo` shifts the pivot by minus the centre of the walls, and the vertex needs the same
    // shift: with that centre at x 400, a vertex at x 500 becomes 100.
    const Vec3 centering = Level(level) ? Level(level)->Parts().Pivot().LocalPosition() : Vec3(0);
    return MultiplyPoint(LevelMatrix(ho.WorldBounds(), Meta(), level, Placement(level), GetAngle(level)),
                         vertex + centering);
}

Bounds DanjiHoModel::GetHoModelingBounds(int level) const {
    const Renderer* wall = WallOf(level);
    return wall ? wall->WorldBounds() : Bounds{};
}

Bounds DanjiHoModel::GetGeneratedHoModelingBounds(int level) const {
    return HasSlot(level) ? slots[level].bounds : Bounds{};
}

float DanjiHoModel::GetYPosition() const {
    if (!HasHoModelFloor())
        return 0;
    const Bounds room = WallOf(activeFloorIndex) ? GetHoModelingBounds(activeFloorIndex) : ho.WorldBounds();
    // Two thirds up the room: from 30 to 33 that is 31.5 + 0.5 = 32.
    return room.Center().y + room.Size().y / 6;
}

void DanjiHoModel::DisableAllRendererShadow() {
    // A renderer already recorded keeps its first mode, so a second call does not mistake the
    // shadows switched off here for the original state.
    for (const Ref<Renderer>& renderer : ho.Object().GetComponentsInChildren<Renderer>(Inactive::Include))
        originShadowModes.try_emplace(renderer, std::exchange(renderer->shadowMode, ShadowMode::Off));
}

void DanjiHoModel::RestoreAllRendererShadow() {
    for (const auto& [renderer, mode] : std::exchange(originShadowModes, {}))
        if (renderer)
            renderer->shadowMode = mode;
}

int LevelOfModel(std::string_view modelName, int roomTypeId) {
    // Only the prefix's length counts: for id 123 nine characters go, and "123_Level1" leaves "1".
    // "123_Level1b" has a rest after the number and gives 0.
    modelName.remove_prefix(std::min(modelName.size(), fmt::formatted_size("{}_Level", roomTypeId)));
    int level = 0;
    const char* end = modelName.data() + modelName.size();
    return std::from_chars(modelName.data(), end, level).ptr == end ? level : 0;
}

}  // namespace plinth::danji
