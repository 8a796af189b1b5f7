/*
 * Plants a randomly drawn variant at each coordinate and switches between the two models of each
 * plant as the view changes. Build drops the points onto the land, and Plant registers both models
 * with the culling system and keeps the plant in `entities`. The season and view methods loop over
 * that list, so they do nothing before Build.
 */
#include "danji/environment/facilities/kinds/DanjiFacilityTree.h"

#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/facilities/GroundPlacement.h"
#include "danji/environment/facilities/kinds/DanjiFacilityTreeEntity.h"
#include "engine/system/Random.h"

#include <numeric>

namespace plinth::danji {
namespace {

/// 0 when there are no odds.
std::size_t DrawByOdds(std::span<const int> odds) {
    int drawn = Random::Range(0, std::reduce(odds.begin(), odds.end()));
    for (std::size_t i = 0; i < odds.size(); ++i) {
        // Each entry takes its share off the draw until it turns negative. With odds of 2, 3 and
        // 5, a draw of 4 leaves 2 and then -1, so the second variant is taken.
        if ((drawn -= odds[i]) < 0)
            return i;
    }
    return 0;
}

}  // namespace

void DanjiFacilityTree::ChangeSeaseon(Seasons season) {
    for (const Ref<DanjiFacilityTreeEntity>& tree : entities)
        tree->ChangeSeason(season);
}

void DanjiFacilityTree::UpdateTreesInDongView() {
    for (const Ref<DanjiFacilityTreeEntity>& tree : entities) {
        tree->lodGroup->Object().SetActive(false);
        tree->ditherRenderer->Object().SetActive(true);
    }
}

void DanjiFacilityTree::UpdateTreesInWindowView(const std::optional<Bounds>& selectedHoBound) {
    for (const Ref<DanjiFacilityTreeEntity>& tree : entities) {
        // Without a selection nothing intrudes, so every detailed model shows;
        // UpdateTreesInNormalView relies on this. A plant that intrudes shows neither model.
        const bool intrudes = selectedHoBound && tree->FirstRenderer().WorldBounds().Intersects(*selectedHoBound);
        tree->lodGroup->Object().SetActive(!intrudes);
        tree->ditherRenderer->Object().SetActive(false);
    }
}

void DanjiFacilityTree::Build(const FacilityContext& context) {
    if (variants->templates.empty() || data.coordinatesType != "MULTIPOINT")
        return;

    CalculateRaycastedCoordinate(data.Coordinates, Anomalies::Keep);
    for (Vec3 point : data.Coordinates)
        Plant(*variants->templates.at(DrawByOdds(variants->odds)), point, context);
}

void DanjiFacilityTree::Plant(SceneObject& variant, Vec3 point, const FacilityContext& context) {
    constexpr float Lift = 0.3f, SmallestScale = 0.9f;

    SceneObject& plant = Instantiate(variant, Object(), [&](SceneObject& copy) {
        copy.SetLayerRecursively(DanjiLayer::FacilityTree);
        copy.SetPosition(point + axis::Up * Lift);
        // The random turn and size build on those of the template, so its own rotation and scale
        // still count.
        copy.SetLocalEulerAngles(copy.LocalEulerAngles() + Vec3(0, Random::Range(0, 360), 0));
        copy.SetLocalScale(copy.LocalScale() * Random::Range(SmallestScale, 1.f));
    });

    DanjiFacilityTreeEntity& tree = plant.Require<DanjiFacilityTreeEntity>();
    tree.ChangeSeason(context.season);
    context.culling.AddTree(tree.lodGroup, tree.FirstRenderer());
    context.culling.AddRenderer(tree.ditherRenderer, {.dongViewIgnore = false});
    entities.emplace_back(tree);
}

}  // namespace plinth::danji
