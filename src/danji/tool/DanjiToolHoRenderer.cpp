/*
 * Fits models into the box of one unit, level by level. SetData creates the levels and
 * GenerateMesh the box that all fitting is measured from, so both must run before a model is
 * handed over. Place then finds the level by the model's name, records what the fit needs and
 * calls Fit, which derives position, angle and scale from the box and the level's placement. A
 * changed placement runs Fit again, while a box that has moved needs ApplyTransformData.
 */
#include "danji/tool/DanjiToolHoRenderer.h"

#include "danji/buildings/geometry/TriangleList.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/interior/LevelPlacement.h"
#include "data/loading/DanjiHoModelingMeta.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// In metres: the wall that downloaded models are drawn for, and what is kept free above and below a level.
constexpr float ModelWallHeight = 3, FloorMargin = 0.05f;
constexpr float BoxAlpha = 0.5f;

void ResetPlacement(SceneObject& object) {
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(Vec3(1));
}

}  // namespace

void DanjiToolHoRenderer::SetData(BuildingId buildingId, DanjiHoData unit) {
    data = std::move(unit);
    // This drops each level's model, looks and placement, so after new data the models have to be
    // handed over again.
    levels.assign(LevelCount(data.meta), {});
    for (int i = 0; HasLevel(i); ++i)
        levels[i].placement = DanjiHoTransformData::ForLevel(buildingId, data.meta, i);
}

void DanjiToolHoRenderer::GenerateMesh(MaterialPtr material) {
    const std::span<const Vec3> points = WholeTriangles(data.Coordinates);
    normalMaterial = std::move(material);

    box = Object().GetOrAddComponent<MeshRenderer>();
    box->mesh = std::make_shared<Mesh>(Mesh::FromTriangleList({points.begin(), points.end()}));
    box->SetMaterial(normalMaterial);
    collider = Object().GetOrAddComponent<MeshCollider>();
    collider->SetMesh(box->mesh);
}

std::optional<Bounds> DanjiToolHoRenderer::WorldBounds() const {
    return box ? std::optional(box->WorldBounds()) : std::nullopt;
}

void DanjiToolHoRenderer::UpdateColor() {
    const std::optional<Color> color = RoomTypeColor();
    if (!color || !normalMaterial)
        return;

    // The material may be shared with other units, so the colour goes on a copy. The copy also
    // becomes the one that SetChecked returns to.
    normalMaterial = normalMaterial->Clone();
    normalMaterial->SetColor(color->WithAlpha(BoxAlpha));
    box->SetMaterial(normalMaterial);
}

void DanjiToolHoRenderer::SetChecked(bool value) {
    checked = value;
    if (box)
        box->SetMaterial(checked ? CheckedMaterial : normalMaterial);
}

std::optional<Color> DanjiToolHoRenderer::RoomTypeColor() const {
    const auto found = ColorByRoomType.find(data.meta.룸타입id);
    return found == ColorByRoomType.end() ? std::nullopt : std::optional(found->second);
}

void DanjiToolHoRenderer::SetHoModel(SceneObject& model) {
    Level* level = Place(model);
    if (!level)
        return;

    // The looks are taken from the model's materials, so this must come before ApplyLook replaces
    // them.
    level->looks.Prepare(model, RoomTypeColor());
    // Own goes first as a fallback: a room type without a colour has no RoomType look, and the
    // second call then changes nothing.
    ApplyLook(ModelLook::Own);
    ApplyLook(itemDatas.empty() ? ModelLook::RoomType : ModelLook::Listed);
    ShowModels(false);
}

void DanjiToolHoRenderer::SetHoModelForTool(SceneObject& model) {
    // No looks are prepared here, so ApplyLook passes over the model unless SetHoModel has filled
    // that level before.
    Place(model);
}

DanjiToolHoRenderer::Level* DanjiToolHoRenderer::Place(SceneObject& model) {
    const int index = GetFloorIndexByTemplateName(model.Name());
    // The model is left untouched, still without the unit as its parent, by which a caller can
    // tell that it was refused.
    if (!HasLevel(index))
        return nullptr;

    const MeshRenderer& finest = FinestDetail(model);
    Level& level = levels[index];
    level.centering = finest.Object().LocalPosition();
    // Fit reads this angle, so it has to be set first.
    level.initialAngle = InitialAngle(model.Require<DanjiHoModelingMeta>().WindowPoints, data.meta.향);
    // The former model is only hidden and stays a child. Hiding comes before showing, so placing
    // the same model twice leaves it visible.
    if (level.model)
        level.model->SetActive(false);
    level.model = model;

    model.SetParent(Object());
    model.SetActive(true);
    Fit(index);
    // Measured after Fit, or the bounds would be those of the model before it was moved and
    // scaled.
    level.bounds = finest.WorldBounds();
    return &level;
}

int DanjiToolHoRenderer::GetFloorIndexByTemplateName(std::string_view name) const {
    // A unit with a single level takes any name as level 0, even "7_Level2".
    return levels.size() < 2 ? 0 : LevelOfModel(name, data.meta.룸타입id);
}

bool DanjiToolHoRenderer::HasHoModel() const {
    return std::ranges::any_of(levels, [](const Level& level) { return bool(level.model); });
}

bool DanjiToolHoRenderer::HasEmptyHoModelMesh() const {
    return std::ranges::any_of(levels,
                               [](const Level& level) { return !level.model || !FinestDetail(*level.model).mesh; });
}

void DanjiToolHoRenderer::ApplyLook(ModelLook look) {
    for (const Level& level : levels)
        if (level.model)
            level.looks.Apply(*level.model, look);
}

void DanjiToolHoRenderer::SetTransformDataSet(std::span<const DanjiHoTransformData> placements) {
    for (int i = 0; i < std::ssize(placements) && HasLevel(i); ++i)
        SetTransformData(placements[i], i);
}

void DanjiToolHoRenderer::SetTransformData(const DanjiHoTransformData& placement, int level) {
    // The placement is stored even when the level has no model yet; Place applies it once one
    // arrives.
    levels.at(level).placement = placement;
    Fit(level);
}

void DanjiToolHoRenderer::ApplyTransformData() {
    for (int i = 0; HasLevel(i); ++i)
        Fit(i);
}

void DanjiToolHoRenderer::Fit(int level) {
    const Ref<SceneObject>& model = levels[level].model;
    // A model whose name does not begin with the unit's room type id is not moved.
    if (!model || !model->Name().starts_with(std::to_string(data.meta.룸타입id)))
        return;

    // An offset on this child would add to the fit, and GetTransformMatrix does not account for
    // one.
    ResetPlacement(model->Require("LOD"));
    // The bottom lies half the height below the box's middle: a middle at 10 and a height of 6
    // give 7.
    model->SetPosition(Origin(level, box->WorldBounds().Center().y - Height() / 2));
    model->SetLocalEulerAngles({0, GetAngle(level), 0});
    model->SetLocalScale(Scale(level));
}

float DanjiToolHoRenderer::Height() const {
    // A missing height counts as 1, as 0 would give the models a negative scale.
    return data.meta.높이 == 0 ? 1 : data.meta.높이;
}

Vec3 DanjiToolHoRenderer::Origin(int level, float bottom) const {
    // Models are placed by the middle of their level: with a bottom of 7, a height of 6 and two
    // levels, these are 8.5 and 11.5.
    const float middle = bottom + Height() / float(levels.size()) * (float(level) + 0.5f);
    return WithY(box->WorldBounds().Center(), middle) + PlacedOffset(GetTransformData(level));
}

Vec3 DanjiToolHoRenderer::Scale(int level) const {
    // Each of two levels in a height of 6 has 3 - 0.1 = 2.9 clear, so the model is scaled by 2.9 /
    // 3 of the base scale.
    const float clearHeight = Height() / float(levels.size()) - 2 * FloorMargin;
    return PlacedScale(GetTransformData(level), clearHeight / ModelWallHeight * BaseScale);
}

float DanjiToolHoRenderer::GetAngle(int level) const {
    return PlacedAngle(GetTransformData(level), levels.at(level).initialAngle);
}

Mat4 DanjiToolHoRenderer::GetTransformMatrix(int level) const {
    return TRS(Origin(level, box->WorldBounds().min.y), Euler(0, GetAngle(level), 0), Scale(level));
}

Vec3 DanjiToolHoRenderer::HoModelVertexToWorld(Vec3 vertex, int level) const {
    // The mesh sits off the model's origin, so its vertex is shifted into the model's coordinates
    // before the matrix applies.
    return MultiplyPoint(GetTransformMatrix(level), vertex + levels.at(level).centering);
}

void DanjiToolHoRenderer::Show(bool show) {
    if (box)
        box->SetEnabled(show);
    ShowModels(show);
}

void DanjiToolHoRenderer::ShowModels(bool show, std::optional<int> only) {
    // Without a chosen level, i is compared with itself and every level passes.
    for (int i = 0; HasLevel(i); ++i)
        if (levels[i].model)
            levels[i].model->SetActive(show && only.value_or(i) == i);
}

void DanjiToolHoRenderer::ShowModelByFloorIndex(int level, bool show) {
    // The level is remembered even if it has no model, and hiding one does not change it.
    if (show)
        activeFloorIndex = level;
    if (HasLevel(level) && levels[level].model)
        levels[level].model->SetActive(show);
}

}  // namespace plinth::danji
