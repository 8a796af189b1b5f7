#pragma once

#include "danji/buildings/geometry/Facade.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

struct BuildingAssets;

/// What a building has besides its walls: the skirt below, the structures on its roof, the unseen copies that give it
/// an outline and a shadow, and the hull.
class DongFixtures {
public:
    /// `building` must stand at its final height.
    DongFixtures(SceneObject& building, const Facade& facade, const BuildingAssets& assets);

    void AddRoofTops(const DanjiRoofTopData& data, const BuildingAssets& assets);
    /// It starts inactive. Nothing for an empty outline.
    void AddHull(std::span<const Vec2> hullOutline, float bottom, float top);

    void ShowSkirt(bool show) { skirt->SetActive(show); }
    void ShowOutline(bool show) { outline->SetActive(show); }
    void ShowShadow(bool show) { shadow->SetActive(show); }
    void ShowRoofTops(bool show);
    void SetRoofTopOpacity(float alpha);
    void SetHullActive(bool active);
    /// Has the skirt and the roof drawn with the selected building, in front of the dimmed scene.
    void SetHighlighted(bool highlighted);

    /// What rays hit: the building as its data gives it, with the structures on its roof. The tint's shell would not
    /// do, since its faces part at every edge.
    MeshPtr SolidShape() const;
    /// In the world.
    float SkirtTop() const;

private:
    Ref<SceneObject> building, skirt, outline, shadow, hull;
    std::vector<Ref<SceneObject>> roofTops;
    MaterialPtr roofTopMaterial;
};

}  // namespace plinth::danji
