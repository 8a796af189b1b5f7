#pragma once

#include "danji/buildings/geometry/Facade.h"
#include "engine/render/MeshRenderer.h"

#include <functional>

namespace plinth::danji {

struct BuildingAssets;

/// The film of room-type colours over a building's walls. The colours are in its vertices, so it is a single draw.
class DongTint {
public:
    /// Adds its renderer to `building`, in the colours of all room types.
    DongTint(SceneObject& building, const Facade& facade, const BuildingAssets& assets);

    /// Walls of the other room types turn white. Returns whether the building has any that is enabled.
    bool ShowRoomTypes(const std::function<bool(int roomTypeId)>& isEnabled);
    /// From 0 for no colour at all, to 1.
    void SetStrength(float strength);
    void SetVisible(bool visible) { renderer->SetEnabled(visible); }

    /// Roofs included.
    const MeshPtr& Shell() const { return renderer->mesh; }
    Bounds WorldBounds() const { return renderer->WorldBounds(); }

private:
    std::vector<FacadePolygon> polygons;
    Ref<MeshRenderer> renderer;
};

}  // namespace plinth::danji
