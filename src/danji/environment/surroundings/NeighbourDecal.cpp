/*
 * Fetches a ground plan's mask and its size in metres, then projects the mask onto the land
 * through a tall box. Either one missing gives an empty result, and an exception other than "not
 * found" passes to the caller once the cover is closed.
 */
#include "danji/environment/surroundings/NeighbourDecal.h"

#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/GroundAssets.h"
#include "data/rest/Exchange.h"
#include "data/rest/NetworkManager.h"
#include "engine/render/DecalProjector.h"
#include "engine/util/Finally.h"
#include "framework/util/DanjiLayer.h"
#include "ui/core/IUICollection.h"
#include "ui/popups/LoadingPanel.h"

namespace plinth::danji {
namespace {

constexpr float BoxHeight = 1000;
// Back up to the level of the shown complex's roads, from which the terrain has sunk away.
constexpr float Lift = 0.1f;

}  // namespace

Task<Ref<SceneObject>> LoadNeighbourDecal(const DanjiServices& services, std::string danjiId, Ref<SceneObject> center) {
    const Ref<LoadingPanelForAssetBundle> cover = services.ui.Open<LoadingPanelForAssetBundle>();
    const Finally closeCover([&] {
        // The cover may have gone by the time the task ends, so the reference is tested before
        // closing.
        if (cover)
            services.ui.Close<LoadingPanelForAssetBundle>();
    });

    // A complex that has no ground plan can be selected all the same.
    auto maskRequest = exchange::EmptyIfNotFound(services.network.DanjiAPI.GetDecalMask(danjiId));
    const auto area = co_await exchange::EmptyIfNotFound(services.network.DanjiAPI.GetDecal(danjiId));
    const TexturePtr mask = co_await maskRequest;
    if (!area.HasData() || !mask)
        co_return nullptr;

    // The material is a shared asset. It is cloned because the mask set on it belongs to this one
    // complex.
    const MaterialPtr material = services.danji.StaticAssets().ground->DanjiAreaBuildingDecalMaterial->Clone();
    material->SetTexture("_MaskMap", mask);

    SceneObject& decal = SceneObject::Create("Decal", center);
    decal.SetLayer(DanjiLayer::Decal);
    // The plan's `heightMeter` is its extent on the map, so it goes to z: a plan of 300 by 200
    // gives a scale of (300, 1000, 200). The great height lets the box reach land well above or
    // below its centre.
    decal.SetLocalScale({area.data->widthMeter, BoxHeight, area.data->heightMeter});

    DecalProjector& projector = decal.AddComponent<DecalProjector>();
    projector.material = material;
    projector.layers = LayerMask::Of(DanjiLayer::Land);
    projector.offset = Lift;
    // Projected last, when the scale, material, layers and offset are all in place.
    projector.Project();
    co_return decal;
}

}  // namespace plinth::danji
