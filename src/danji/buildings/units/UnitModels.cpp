/*
 * Supplies units with the models of their levels and takes these back for reuse. GenerateHoModels
 * either has the model generated from ground plans or hands it ready-made objects, which
 * GetHoModels takes from `idle` or else instantiates. The idle ones are filed by object name, so a
 * model has to keep the name that InstantiateModel gives it.
 */
#include "danji/buildings/units/UnitModels.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/InteriorV1Assets.h"
#include "danji/interior/LevelPlacement.h"
#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/DanjiFetcherResult.h"
#include "engine/render/LodGroup.h"
#include "framework/util/DanjiLayer.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// A model is drawn until it is this small a share of the screen.
constexpr float SmallestScreenHeight = 0.05f;

}  // namespace

UnitModels::UnitModels(const DanjiServices& services, SceneObject& shelf) : services(services), shelf(shelf) {}

void UnitModels::GenerateHoModels(DanjiHoRenderer& ho) {
    const DanjiHoMeta& meta = ho.Data().meta;
    if (services.danji.Complex().Data.UsesGroundPlans()) {
        ho.Model().Generate(services.danji.Loaded().HoModelData[meta.룸타입id]);
    } else {
        ho.Model().SetHoModels(GetHoModels(meta));
    }
}

void UnitModels::ReturnHoModel(SceneObject& model) {
    model.SetActive(false);
    model.SetParent(shelf);
    std::vector<Ref<SceneObject>>& waiting = idle[model.Name()];
    // A model returned twice is filed once; otherwise two units could be handed the same object.
    if (std::ranges::count(waiting, Ref(model)) == 0)
        waiting.emplace_back(model);
}

std::vector<Ref<SceneObject>> UnitModels::GetHoModels(const DanjiHoMeta& meta) {
    std::vector<Ref<SceneObject>> models;
    if (meta.룸타입id == 0)
        return models;

    for (const std::string& name :
         services.bundles.GetRoomTypeAssetKeys(services.danji.DanjiId(), meta.룸타입id, LevelCount(meta))) {
        std::vector<Ref<SceneObject>>& waiting = idle[name];
        // References that became null while waiting are dropped, so that none is handed out as a
        // model.
        std::erase(waiting, nullptr);
        if (!waiting.empty()) {
            // The one that has waited longest goes first. It comes out as ReturnHoModel left it,
            // inactive and under the shelf.
            models.push_back(waiting.front());
            waiting.erase(waiting.begin());
        } else if (const Ref<SceneObject> model = InstantiateModel(meta, name)) {
            // A name without a matching asset is skipped, so the result may hold fewer models than
            // there are names.
            models.push_back(model);
        }
    }
    return models;
}

Ref<SceneObject> UnitModels::InstantiateModel(const DanjiHoMeta& meta, const std::string& name) const {
    const LoadedDanji& danji = services.danji;
    for (const auto& source : services.bundles.GetRoomTypeAssets(danji.DanjiId(), meta.룸타입id, LevelCount(meta),
                                                                 danji.StaticAssets().interiorV1->HoModelMaterials)) {
        if (source->Name() != name)
            continue;

        SceneObject& model = Instantiate(*source);
        model.SetName(name);
        model.SetLayerRecursively(DanjiLayer::HoProjection);
        // Only the last detail level decides when the model vanishes altogether, so the earlier
        // switching points stay as they are.
        if (const auto group = model.GetComponentInChildren<LodGroup>(); group && !group->levels.empty())
            group->levels.back().screenHeight = SmallestScreenHeight;
        return model;
    }
    return {};
}

}  // namespace plinth::danji
