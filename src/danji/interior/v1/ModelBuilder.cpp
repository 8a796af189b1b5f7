/*
 * Turns a downloaded model into the parts of one level by running the steps in a fixed order on a
 * shared `ModelBuild`. The model is taken apart first, so one without a mesh throws before a step
 * has run. The shell comes next because later steps cast rays at its colliders, and the stretch
 * comes last because it reaches only furniture that is already in its group.
 */
#include "danji/interior/v1/ModelBuilder.h"

#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/interior/LevelLights.h"
#include "danji/interior/v1/ModelSteps.h"
#include "data/loading/DanjiHoModelingMeta.h"
#include "data/records/DanjiData.h"

namespace plinth::danji {

namespace {

constexpr float WindowLightInset = 20;
// The level is drawn at four fifths of its height, which furniture is to be spared.
constexpr float FurnitureStretch = 1.25f;

void AddWindowLights(const ModelBuild& build, std::span<const WindowPoint> points) {
    for (const WindowPoint& point : points)
        GenerateLight(build.level, build.recipe.common, "window", InteriorLight::Window,
                      point.Window - point.OutDir() * WindowLightInset, build.Base() + WindowLightHeight);
}

void StretchFurniture(const LevelParts& parts) {
    if (const Ref<SceneObject>& group = parts.FindGroup(ObjectGroup::Furniture))
        for (const Ref<SceneObject>& piece : group->Children())
            piece->SetLocalScale(piece->LocalScale() * Vec3(1, FurnitureStretch, 1));
}

}  // namespace

void BuildFromModel(LevelParts& parts, SceneObject& model, const ModelRecipe& recipe) {
    const ModelBuild build{parts, ModelParts(model), recipe};
    AddShell(build);
    AddDoors(build);
    AddBathrooms(build);
    AddKitchen(build);
    AddFurniture(build);
    if (const auto* meta = model.TryGet<DanjiHoModelingMeta>())
        AddWindowLights(build, meta->WindowPoints);
    StretchFurniture(parts);
}

void BuildFromModel(LevelParts& parts, const LoadedDanji& danji, SceneObject& model, const DanjiHoMeta& unit,
                    int floor) {
    const DanjiStaticAssets& assets = danji.StaticAssets();
    const RoomTypeData* type = danji.GetRoomTypeData(unit.룸타입id);
    // A unit without a known room type gets an area of 0, which leads to the small table.
    BuildFromModel(parts, model, {*assets.interior, *assets.interiorV1, floor, type ? float(type->전용면적.m2) : 0});
}

}  // namespace plinth::danji
