#pragma once

#include "danji/buildings/geometry/Facade.h"
#include "engine/async/TaskScope.h"
#include "engine/render/MeshRenderer.h"

namespace plinth::danji {

struct BuildingAssets;

/// A building's walls and roofs, with its own copies of their materials: one draw for each.
class DongViewModel {
public:
    DongViewModel(SceneObject& building, const Facade& facade, bool isDongBottomColor, const BuildingAssets& assets);

    SceneObject& Object() const { return renderer->Object(); }

    /// On a change, the windows light up or go dark one material after another.
    void SetNight(bool value);
    /// On leaves the walls out of ambient occlusion.
    void OverrideSSAO(bool isOn);
    void SetOpacity(float alpha);

private:
    Task<> SwitchLights();

    Ref<MeshRenderer> renderer;
    std::vector<MaterialPtr> materials;
    bool night = false;
    TaskScope tasks;
};

/// Blends the material below an alpha of 1, and makes it opaque at 1.
void SetOpacity(Material& material, float alpha);

}  // namespace plinth::danji
