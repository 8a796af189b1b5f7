#pragma once

#include "engine/async/TaskScope.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::inline engine {
class Camera;
}

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::modelhouse {

class ObjectCameraController;

/// The type viewer's plan of one type: a copy of the type's own model, or else its floor plan on a copy of the
/// bundle's plan plane, with the measurements as the plane's hidden child "Measurements", framed on the rig that turns
/// it. Plans and measurements are downloaded once and kept from one opening of the viewer to the next.
class ModelhouseObjectVRPlanView {
public:
    /// What the plan view asks of the viewer that holds it.
    struct Host {
        /// Counts a download up or down; the viewer's indicator shows while any runs.
        std::function<void(bool)> setLoading;
        /// Whether the viewer still waits for the plan of this type when its pictures have come.
        std::function<bool(const std::string&)> awaits;
        /// The plan stands on the rig; `model` tells a type's model from a plan alone.
        std::function<void(bool model)> entered;
    };

    /// `camera` is the viewer's, whose field of view frames the plan; `rig` holds and turns it.
    void Attach(const PlinthDataProvider& provider, Ref<Camera> camera, Ref<ObjectCameraController> rig, Host host);
    /// The types' models of the beacon that opened the viewer, and the plane that carries a plan alone.
    void SetTemplates(std::vector<Ref<SceneObject>> models, Ref<SceneObject> plane);

    /// Whether `roomType` has a model of its own, rather than a plan alone.
    bool HasPlanView(std::string_view roomType) const { return bool(ModelOf(roomType)); }
    /// Removes the last plan and shows that of `roomType`: at once when its model or its picture is there, and
    /// otherwise once its pictures have downloaded, if the viewer still waits for it then.
    void Open(const std::string& roomType);
    void Remove();
    /// Shows or hides the measurements over a plan alone; a model, or a plan without them, has none to show.
    void ToggleMeasurements();
    /// Ends the downloads under way, when the viewer closes.
    void Stop();
    /// Destroyed rather than only forgotten, so that a material still showing one reads it as none.
    void ReleasePictures();

    const Ref<SceneObject>& PlaneViewObject() const { return planeViewObject; }
    const std::map<std::string, TexturePtr, std::less<>>& RoomTypeTextures() const { return roomTypeTextures; }

private:
    /// The first of the beacon's models whose name holds the type; none for a type with a plan alone.
    Ref<SceneObject> ModelOf(std::string_view roomType) const;
    Task<> LoadRoomTypeTexture(std::string roomType);
    void EnterPlanView(const std::string& roomType);
    void CreatePlaneViewObject(const std::string& roomType);

    const PlinthDataProvider* provider = nullptr;
    Ref<Camera> ObjectCamera;
    Ref<ObjectCameraController> roomTypeRig;
    Host host;
    std::vector<Ref<SceneObject>> roomTypeTemplates;
    Ref<SceneObject> roomTypePlaneTemplate;

    Ref<SceneObject> planeViewObject;
    std::map<std::string, TexturePtr, std::less<>> roomTypeTextures, RoomTypeMeasureTextures;

    TaskScope tasks;  // Last, so that its downloads end before what they fill.
};

}  // namespace plinth::modelhouse
