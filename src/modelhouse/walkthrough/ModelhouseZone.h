#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {
class VirtualCamera;
}

namespace plinth::modelhouse {

/// A stretch of the tour: whatever comes into its trigger volume tells the hub, and the manager looks up the spot of
/// the same name.
class ModelhouseZone : public Component {
public:
    const std::string& ZoneName() const { return Object().Name(); }

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Where the avatar stands in a zone, facing the way the object does. The spots below "ZoneSpotRoot", in their order,
/// are the tour's stations.
class ModelhouseZoneSpot : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& ZoneName() const { return Object().Name(); }

    /// What the tour's screens call the zone.
    std::string ZoneTitle, ZoneDetail;
};

/// A volume within which the tour is seen through `virtualCamera` instead of the following camera.
class ModelHouseCameraChangeTrigger : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<VirtualCamera> virtualCamera;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace plinth::modelhouse
