#pragma once

#include "danji/environment/facilities/DanjiFacilityTagSystem.h"
#include "danji/environment/facilities/FacilityBuildings.h"

namespace plinth::danji {

class DanjiFacilityTree;
class DanjiFacilityUnderParking;

/// All that stands on the grounds of a complex apart from its apartment buildings, kept in step with view and season.
class GroundFacilities : public Tracked {
public:
    /// Starts with the facility buildings, since apartment buildings may stand on their decks.
    GroundFacilities(SceneObject& ground, std::span<const DanjiFacilityData> buildingRecords,
                     const FacilityContext& context);
    ~GroundFacilities() { Destroy(root); }

    /// Makes the facility of each record's kind. Records of unknown kinds are ignored.
    void GenerateFacilities(std::span<const DanjiFacilityData> records, const FacilityContext& context);
    void SinkUnderDecals() { buildings.SinkUnderDecals(); }

    void ChangeSeaseon(Seasons season);
    /// As a change of view begins.
    void OnChangeFacilityByCameraState(DanjiCameraState state, const std::optional<Bounds>& selectedHo);
    /// Each frame, after the camera has moved.
    void Follow(const Camera& camera, DanjiCameraState state, const std::optional<Bounds>& selectedDong,
                std::vector<Rect> titleAreas = {});

private:
    DanjiFacilityTagSystem tags;
    FacilityBuildings buildings;
    Ref<SceneObject> root;
    std::vector<Ref<DanjiFacilityTree>> trees;
    std::vector<Ref<DanjiFacilityUnderParking>> underParkings;
    DanjiCameraState facilityState = DanjiCameraState::IntroView;
};

}  // namespace plinth::danji
