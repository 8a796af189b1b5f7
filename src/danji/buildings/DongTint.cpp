/*
 * Lays a transparent shell over the building and colours it per vertex by room type. Filtering
 * rewrites the vertex colours, while the strength is the alpha of the renderer's own material, so
 * the two can change independently.
 */
#include "danji/buildings/DongTint.h"

#include "danji/buildings/DanjiRoomTypeHelper.h"
#include "danji/core/catalogue/BuildingAssets.h"

namespace plinth::danji {

DongTint::DongTint(SceneObject& building, const Facade& facade, const BuildingAssets& assets)
    : polygons(facade.polygons),
      renderer(building.AddComponent<MeshRenderer>(std::make_shared<Mesh>(BuildTintShell(facade)),
                                                   assets.NormalTransparentMaterial)) {
    renderer->shadowMode = ShadowMode::Off;
    ShowRoomTypes([](int) { return true; });
}

bool DongTint::ShowRoomTypes(const std::function<bool(int)>& isEnabled) {
    bool any = false;
    std::vector<Color> tints;
    for (const FacadePolygon& polygon : polygons) {
        const bool enabled = isEnabled(polygon.roomTypeId);
        const Color tint = enabled ? DanjiRoomTypeHelper::ColorOf(polygon.roomTypeId) : colors::White;
        // Relies on the shell's vertices following the order of the polygons: counts of 4 and 3
        // fill entries 0 to 3 and 4 to 6.
        tints.insert(tints.end(), polygon.vertexCount, tint);
        any |= enabled;
    }

    // Unchanged colours are not written to the mesh again.
    if (tints != Shell()->Colors())
        Shell()->SetColors(std::move(tints));
    return any;
}

void DongTint::SetStrength(float strength) {
    Material& material = renderer->OwnMaterial();
    material.SetColor(material.GetColor().WithAlpha(strength));
}

}  // namespace plinth::danji
