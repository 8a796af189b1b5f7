#pragma once

#include "engine/scene/SceneObject.h"

#include <map>
#include <string>
#include <vector>

namespace plinth::inline engine {
class MeshRenderer;
}

namespace plinth::modelhouse {

/// Shows and hides the units of the complex model by room type. Parts named "..._Type" hold meshes named
/// "x_TYPE"; parts named "..._F" hold the floors of the top view, meshes named "x_y_TYPE", hidden until asked for.
/// A mesh is switched by its renderer; the objects stay active.
class ModelhouseResortTypeSelector : public Component {
public:
    void ActiveAll();
    void Active(const std::string& roomType) {
        Switch(roomType, [](bool) { return true; });
    }
    void Deactive(const std::string& roomType) {
        Switch(roomType, [](bool) { return false; });
    }
    /// Flips each renderer of the type by itself, so renderers that differ stay different.
    void Toggle(const std::string& roomType) {
        Switch(roomType, [](bool on) { return !on; });
    }
    void SetActiveTopView(bool active);
    bool IsTopViewState() const { return TopViewState; }

    using RendererMap = std::map<std::string, std::vector<Ref<MeshRenderer>>, std::less<>>;
    const RendererMap& RoomTypes() const { return roomTypes; }
    const RendererMap& TopViewRoomTypes() const { return topViewRoomTypes; }

protected:
    void OnCreate() override;

private:
    void Switch(const std::string& roomType, bool (*change)(bool));

    RendererMap roomTypes, topViewRoomTypes;
    std::vector<Ref<SceneObject>> TopViewRoots;
    bool TopViewState = false;
};

}  // namespace plinth::modelhouse
