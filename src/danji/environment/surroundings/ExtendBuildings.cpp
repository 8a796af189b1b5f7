/*
 * Fetches the outer rings of town together, drops the shown complex's own buildings from them,
 * sets the rest on the land and merges them into a few meshes. All of it hangs under `root`, which
 * is active only around the window view. The constructor starts the work in `tasks`, and `loaded`
 * is called at its end even when the quality setting leaves the buildings out.
 */
#include "danji/environment/surroundings/ExtendBuildings.h"

#include "danji/core/LoadedDanji.h"
#include "danji/core/Messages.h"
#include "danji/environment/surroundings/AreaGeometry.h"
#include "data/rest/NetworkManager.h"
#include "engine/Engine.h"
#include "engine/async/Combinators.h"
#include "engine/async/Waits.h"
#include "engine/physics/Preparation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Log.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {
namespace {

constexpr int Distances[] = {1, 2, 3};
constexpr float CellSize = 500;
constexpr LayerMask Ground = LayerMask::Of(DanjiLayer::ExtendLand);
// Under a millisecond's work, however large the reply.
constexpr std::size_t BuildingsPerFrame = 128;

}  // namespace

ExtendBuildings::ExtendBuildings(const DanjiServices& services, SceneObject& parent, MaterialPtr material,
                                 std::function<void()> loaded)
    : services(services), root(SceneObject::Create("ExtendAroundBuildings", parent)), material(std::move(material)) {
    root->SetActive(false);
    // This message switches the buildings on ahead of the change to the window view. A change to
    // any other state switches them off again.
    Dispatcher::Get<MessagePrepareDongViewToWindowView>().Add(this, [this] { root->SetActive(true); });
    Dispatcher::Get<MessageChangeCameraState>().Add(this, [this](DanjiCameraState, DanjiCameraState current) {
        root->SetActive(current == DanjiCameraState::WindowView);
    });
    tasks.Run(Load(std::move(loaded)));
}

ExtendBuildings::~ExtendBuildings() {
    Destroy(root);
}

Task<> ExtendBuildings::Load(std::function<void()> loaded) {
    if (Service<PlinthQualitySetting>().AreaExtendBuilding) {
        std::vector<Task<Ring>> requests;
        for (const int distance : Distances)
            requests.push_back(Request(distance));
        co_await Build(co_await WhenAll(std::move(requests)));
    }
    // `Load` is started in the constructor. Without this wait, and with nothing to build, `loaded`
    // could be called before the constructor has returned.
    co_await NextFrame();
    loaded();
}

Task<ExtendBuildings::Ring> ExtendBuildings::Request(int distance) {
    const WebViewExtraData& app = services.dataProvider.Options().webViewExtraData;
    // Errors are caught for each ring, so one failed request costs that ring alone and the others
    // are still built.
    try {
        auto reply =
            co_await services.network.DanjiAPI.GetAround(services.danji.DanjiId(), app.appVersion, app.theme, distance);
        if (reply.HasData())
            co_return (co_await std::move(*reply.data).PrepareAsync()).buildings;
    } catch (const std::exception& error) {
        Log::Warning("The surroundings at distance {} are left out: {}", distance, error.what());
    }
    co_return Ring();
}

Task<> ExtendBuildings::Build(std::vector<Ring> rings) {
    // `AdjustFloorCoordinates` looks for the land's colliders, so they have to be ready before the
    // first slice.
    co_await Physics::PrepareAsync(Ground);

    MergeGroups groups(CellSize);
    for (Ring& ring : rings) {
        // The shown complex is drawn by other means, so its buildings are taken out before the
        // slicing, or they would stand there twice.
        std::erase_if(ring, [this](const DanjiAroundBuildingsData& building) { return IsOwn(building); });
        for (std::size_t first = 0; first < ring.size(); first += BuildingsPerFrame) {
            // The last slice is cut to what is left: 300 buildings make slices of 128, 128 and 44,
            // with a frame's pause after each.
            const auto slice = std::span(ring).subspan(first, std::min(BuildingsPerFrame, ring.size() - first));
            for (Polygon& building : AdjustFloorCoordinates(slice, Ground))
                groups.Add(std::move(building));
            co_await NextFrame();
        }
    }

    // `Take` consumes the groups, so it is called only after the last ring has been added.
    std::vector<BuildingGroup> merged = std::move(groups).Take();
    for (BuildingGroup& group : merged) {
        const auto mesh = std::make_shared<Mesh>(Mesh::FromTriangleList(std::move(group.points)));
        SceneObject::Create(std::move(group.name), root).AddComponent<MeshRenderer>(mesh, material).shadowMode =
            ShadowMode::Off;
        // One mesh is built per frame, which spreads the cost of creating them.
        co_await NextFrame();
    }
}

// The ids are compared only for buildings that pass `IsHS()`; others are kept, even if their id
// equals one of the complex's.
bool ExtendBuildings::IsOwn(const DanjiAroundBuildingsData& building) const {
    return building.IsHS() && std::ranges::any_of(services.danji.Complex().Dongs, [&](const DanjiDongData& dong) {
               return dong.meta.bd_id == building.meta.bd_id;
           });
}

}  // namespace plinth::danji
