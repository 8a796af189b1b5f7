#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "danji/core/Seasons.h"
#include "engine/scene/Component.h"

#include <memory>

namespace plinth::danji {

struct FacilityContext;
class GroundDecals;
class GroundFacilities;
class TerrainTiles;

/// Builds, switches and tears down all that lies on the ground of the complex. Its object is in centimetres and
/// turned half way round, as terrain tiles are.
class DanjiGround : public Component {
public:
    DanjiGround();
    ~DanjiGround() override;

    void Construct(const DanjiServices& value) { services = &value; }

    /// Lays the terrain, so that rays find land, and puts up the facility buildings.
    void Initialize();
    /// Between these two, the near and far tiles can be hit on the layer `ExtendLand`.
    void PreLoadAreaBuildings();
    void PostLoadAreaBuildings();
    /// Once the buildings exist: their land fill, roads and grass, and the facilities.
    void Begin();
    /// Each frame, after the camera has moved.
    void LastDo();
    /// May be repeated.
    void End();

    void ChangeSeaseon(Seasons season);

    bool VisibleTree() const { return isTreeVisible; }
    /// In the main camera only.
    void ShowTrees(bool visible);

private:
    void ApplyGISMaterials();
    void GenerateFacilityBuildings();
    void CalculateLandFill();
    void GenerateDecalGrounds();
    void GenerateFacilities();
    FacilityContext ContextOfFacilities() const;
    Task<> DelayChangeGroundPosition();
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState current);

    const DanjiServices* services = nullptr;
    std::unique_ptr<TerrainTiles> terrain;
    std::unique_ptr<GroundDecals> decals;
    std::unique_ptr<GroundFacilities> facilities;
    bool isTreeVisible = true;
};

}  // namespace plinth::danji
