/*
 * Builds the glow over the selected unit from a new object, a DanjiSelectedItemFX and a component
 * to hold it by.
 */
#include "danji/buildings/units/DanjiSelectedHoRenderer.h"

#include "danji/buildings/units/DanjiSelectedItemFX.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/UnitAssets.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

DanjiSelectedHoRenderer& DanjiSelectedHoRenderer::Create(const DanjiServices& services, SceneObject& building,
                                                         const Polygon& coordinates) {
    constexpr Color Cyan{0, 1, 1, 0.7f};

    SceneObject& object = SceneObject::Create("[SelectedHo]", building);
    // Shares the layer that the facade rays test, yet blocks none of them, as the glow adds a
    // renderer and no collider.
    object.SetLayer(DanjiLayer::DanjiHo);
    object.AddComponent<DanjiSelectedItemFX>(coordinates, *services.danji.StaticAssets().units->NormalMaterial, Cyan);
    return object.AddComponent<DanjiSelectedHoRenderer>();
}

}  // namespace plinth::danji
