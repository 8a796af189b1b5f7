/*
 * Creates the child objects that complete a building and switches them by visibility, layer and
 * opacity. The constructor makes the skirt, outline and shadow, which therefore exist throughout,
 * while roof structures and the hull come from later calls and may be missing. The methods that
 * touch those optional parts cope with their absence. The meshes held by the outline and the roof
 * structures also serve as the source for the combined solid shape.
 */
#include "danji/buildings/DongFixtures.h"

#include "danji/buildings/DongViewModel.h"
#include "danji/buildings/geometry/DongShapes.h"
#include "danji/core/GroundQueries.h"
#include "danji/core/catalogue/BuildingAssets.h"
#include "engine/geometry/MeshExtensions.h"
#include "framework/util/DanjiLayer.h"

#include <fmt/format.h>

namespace plinth::danji {
namespace {

/// The land may sag between two corners, and the ground sinks a little once the buildings stand on it.
constexpr float FootingDepth = 0.5f;

SceneObject& AddPart(SceneObject& building, std::string name, DanjiLayer layer, MeshPtr mesh, MaterialPtr material,
                     ShadowMode shadows) {
    SceneObject& part = SceneObject::Create(std::move(name), building);
    part.SetLayer(layer);
    part.AddComponent<MeshRenderer>(std::move(mesh), std::move(material)).shadowMode = shadows;
    return part;
}

}  // namespace

DongFixtures::DongFixtures(SceneObject& building, const Facade& facade, const BuildingAssets& assets)
    : building(building) {
    // Heights are relative to the building's base, which is why it must already stand at its final
    // level. With the base at 10 and land at 8, the result is -2.5; where the ray finds no land it
    // is 0, level with the base.
    const auto landHeightAt = [level = building.Position().y](Vec3 point) {
        const RaycastHit land = RaycastToGround(point);
        return land ? land.point.y - level - FootingDepth : 0;
    };
    skirt = AddPart(building, "[DongProp]", DanjiLayer::Default,
                    std::make_shared<Mesh>(BuildSkirt(facade, landHeightAt)), assets.LandFillMaterial, ShadowMode::On);

    // Outline and shadow share this one copy of the facade's mesh, so a change to it would show in
    // both.
    const auto shape = std::make_shared<Mesh>(facade.mesh);
    outline = AddPart(building, "[Outline]", DanjiLayer::FacilityBuilding, shape, assets.OutlineDepthOnlyMaterial,
                      ShadowMode::Off);
    shadow = AddPart(building, "[ShadowOnly]", DanjiLayer::Default, shape, assets.ShadowOnlyMaterial,
                     ShadowMode::ShadowsOnly);
}

void DongFixtures::AddRoofTops(const DanjiRoofTopData& data, const BuildingAssets& assets) {
    if (!assets.DongRoofTopMaterial)
        return;

    // The roof structures of this building share one clone, so fading them leaves other buildings'
    // roofs alone.
    roofTopMaterial = assets.DongRoofTopMaterial->Clone();
    for (const Polygon& polygon : data.Coordinates) {
        // The number in the name is the count before the new part is added, so names start at 0.
        roofTops.emplace_back(AddPart(*building, fmt::format("[RoofTop_{}]", roofTops.size()),
                                      DanjiLayer::FacilityBuilding, std::make_shared<Mesh>(BuildRoofTop(polygon)),
                                      roofTopMaterial, ShadowMode::Off));
    }
}

void DongFixtures::AddHull(std::span<const Vec2> hullOutline, float bottom, float top) {
    if (hullOutline.empty())
        return;

    hull = SceneObject::Create("[HullMesh]", building);
    hull->SetLayer(DanjiLayer::DanjiHoHullMesh);
    hull->SetActive(false);
    hull->AddComponent<MeshCollider>(std::make_shared<Mesh>(BuildHull(hullOutline, bottom, top)));
}

void DongFixtures::ShowRoofTops(bool show) {
    for (const Ref<SceneObject>& roofTop : roofTops)
        roofTop->SetActive(show);
}

void DongFixtures::SetRoofTopOpacity(float alpha) {
    // There is no material until roof structures have been added, and none if the assets lack one.
    if (roofTopMaterial)
        SetOpacity(*roofTopMaterial, alpha);
}

void DongFixtures::SetHullActive(bool active) {
    if (hull)
        hull->SetActive(active);
}

void DongFixtures::SetHighlighted(bool highlighted) {
    // The layers for the unhighlighted state repeat those given at creation; change them together,
    // or a building will not return to its first state after being selected.
    skirt->SetLayer(highlighted ? DanjiLayer::DanjiHo : DanjiLayer::Default);
    for (const Ref<SceneObject>& roofTop : roofTops)
        roofTop->SetLayer(highlighted ? DanjiLayer::DanjiHo : DanjiLayer::FacilityBuilding);
}

MeshPtr DongFixtures::SolidShape() const {
    // The result holds the roof structures present at the time of the call, so add them before
    // asking for it.
    std::vector<CombineInstance> pieces{{outline->Require<MeshRenderer>().mesh}};
    for (const Ref<SceneObject>& roofTop : roofTops)
        pieces.push_back({roofTop->Require<MeshRenderer>().mesh});
    return MeshExtensions::Combine(pieces);
}

float DongFixtures::SkirtTop() const {
    return skirt->Require<MeshRenderer>().WorldBounds().max.y;
}

}  // namespace plinth::danji
