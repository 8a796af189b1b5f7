/*
 * Turns facility records into scene objects and passes changes of view and season on to them. The
 * constructor makes the buildings; GenerateFacilities looks up each record's name in `Kinds`, adds
 * the matching component, and then gathers the trees and underground parking entrances that later
 * calls work on. OnChangeFacilityByCameraState stores the view, and Follow reads that stored view
 * each frame to decide whether buildings are hidden.
 */
#include "danji/environment/facilities/GroundFacilities.h"

#include "danji/environment/facilities/kinds/AreaFacilities.h"
#include "danji/environment/facilities/kinds/DanjiFacilityParking.h"
#include "danji/environment/facilities/kinds/DanjiFacilityTree.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

namespace plinth::danji {
namespace {

template <class Kind>
DanjiFacility* Add(SceneObject& object, const FacilityAssets&) {
    return &object.AddComponent<Kind>();
}

// `Allowed` points to the quality switch of the plant kind. When it is off, null is returned and
// the object made for the record stays without a component.
template <auto Allowed, auto Plain, auto Optimized>
DanjiFacility* AddPlants(SceneObject& object, const FacilityAssets& assets) {
    const PlinthQualitySetting& quality = Service<PlinthQualitySetting>();
    if (!(quality.*Allowed))
        return nullptr;
    return &object.AddComponent<DanjiFacilityTree>(assets.*(quality.TreeOptimize ? Plain : Optimized));
}

// For names that are known but get no component. Unlike an unknown name, such a record still gets
// an empty object under the root and so uses up a number.
DanjiFacility* AddNothing(SceneObject&, const FacilityAssets&) {
    return nullptr;
}

struct FacilityKind {
    std::string_view name;
    DanjiFacility* (*add)(SceneObject&, const FacilityAssets&);
};

using Quality = PlinthQualitySetting;
using Assets = FacilityAssets;

// The whole name must match, so "놀이터_바운더리" is not taken for "놀이터". Several names may share a
// component, as the three water kinds do.
constexpr FacilityKind Kinds[] = {
    {"나무", AddPlants<&Quality::Tree, &Assets::TreeTemplates, &Assets::TreeOptimizeTemplates>},
    {"꽃나무", AddPlants<&Quality::FlowerTree, &Assets::FlowerTemplates, &Assets::FlowerOptimizeTemplates>},
    {"수풀", AddPlants<&Quality::Bush, &Assets::BushTemplates, &Assets::BushOptimizeTemplates>},
    {"놀이터", Add<DanjiFacilityPlayGround>},
    {"놀이터_바운더리", Add<DanjiFacilityPlayGroundBoundary>},
    {"운동시설", Add<DanjiFacilityGym>},
    {"지상주차장", Add<DanjiFacilityParking>},
    {"분리수거장", Add<DanjiFacilityRecycle>},
    {"지하주차장입구", Add<DanjiFacilityUnderParking>},
    {"연못", Add<DanjiFacilityWater>},
    {"분수", Add<DanjiFacilityWater>},
    {"분수대", Add<DanjiFacilityWater>},
    {"벤치", AddNothing},
    {"연못_바운더리", AddNothing},
    {"정류장", AddNothing},
    {"출입구", Add<DanjiFacility>},
};

}  // namespace

// `tags` is declared before `buildings` in the class, and must stay so: the constructor of
// `buildings` already adds tags to it.
GroundFacilities::GroundFacilities(SceneObject& ground, std::span<const DanjiFacilityData> buildingRecords,
                                   const FacilityContext& context)
    : buildings(ground, buildingRecords, context, tags), root(SceneObject::Create("FacilityRoot")) {
    root->SetParent(ground);
}

void GroundFacilities::GenerateFacilities(std::span<const DanjiFacilityData> records, const FacilityContext& context) {
    for (const DanjiFacilityData& record : records) {
        const auto kind = std::ranges::find(Kinds, record.name, &FacilityKind::name);
        if (kind == std::end(Kinds))
            continue;

        // The suffix is the number of children before this one is added: the first record of a
        // known kind ends in _0, the next in _1, whatever their names.
        SceneObject& object = SceneObject::Create(fmt::format("{}_{}", record.name, root->ChildCount()), root);
        if (DanjiFacility* facility = kind->add(object, context.assets)) {
            // Must come before AddTag, which turns away a facility that is not initialized.
            facility->Initialize(record, context);
            if (record.HasTag)
                tags.AddTag(*facility);
        }
    }
    // Gathered afresh from the whole root, so after a further call the lists hold the earlier
    // facilities too, without duplicates.
    trees = root->GetComponentsInChildren<DanjiFacilityTree>();
    underParkings = root->GetComponentsInChildren<DanjiFacilityUnderParking>();
}

// The season is not stored here; it reaches the stands gathered so far, and none before
// GenerateFacilities has run.
void GroundFacilities::ChangeSeaseon(Seasons season) {
    for (const Ref<DanjiFacilityTree>& stand : trees)
        stand->ChangeSeaseon(season);
}

void GroundFacilities::OnChangeFacilityByCameraState(DanjiCameraState state, const std::optional<Bounds>& selectedHo) {
    using enum DanjiCameraState;

    // Stored before the early return, so that Follow and the next change see the new view even
    // when nothing else is done for it.
    const DanjiCameraState previous = std::exchange(facilityState, state);
    if (state == previous || state == IntroView)
        return;
    if (previous == DongView)
        buildings.ShowAll();

    for (const Ref<DanjiFacilityTree>& stand : trees) {
        if (state == DongView)
            stand->UpdateTreesInDongView();
        else if (state == HoDetail || state == WindowView)
            stand->UpdateTreesInWindowView(selectedHo);
        else
            stand->UpdateTreesInNormalView();
    }
    // Entrances react to two views. In HoDetail, which trees treat like WindowView, they are left
    // as they are.
    for (const Ref<DanjiFacilityUnderParking>& entrance : underParkings) {
        if (state == DongView)
            entrance->UpdateInDongView();
        else if (state == WindowView)
            entrance->UpdateInWindowView(selectedHo);
    }
}

void GroundFacilities::Follow(const Camera& camera, DanjiCameraState state, const std::optional<Bounds>& selectedDong,
                              std::vector<Rect> titleAreas) {
    tags.Tick(camera, state, std::move(titleAreas));
    // Tests the stored view, not `state`, so hiding starts once OnChangeFacilityByCameraState has
    // announced DongView. It is repeated each frame because what stands in front depends on where
    // the camera is.
    if (facilityState == DanjiCameraState::DongView && selectedDong)
        buildings.HideInFrontOf(*selectedDong, camera.Object());
}

}  // namespace plinth::danji
