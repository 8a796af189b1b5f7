#include "danji/buildings/units/IHoRenderer.h"

#include "danji/buildings/units/FacadeClusters.h"
#include "engine/async/Waits.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

namespace {

constexpr float EdgeOffset = 0.1f;
/// How far a neighbour must be for a facade to count as free.
constexpr float Clearance = 4;

}  // namespace

Bounds IHoRenderer::WorldBounds() const {
    return meshRenderer->WorldBounds();
}

std::span<const DanjiHoPanel> IHoRenderer::HoPanels() const {
    return {panels.data(), panelsBegun ? panels.size() : 0};
}

void IHoRenderer::Construct(const DanjiServices& sceneServices, const DanjiHoData& unit, Listings listings) {
    services = &sceneServices;
    data = &unit;
    itemDatas = std::move(listings);
    Object().SetLayer(DanjiLayer::DanjiHo);
}

void IHoRenderer::CreateCanvas(PanelKind kind, Quat rotation) {
    search.Run(FindFacades(kind, rotation));
}

// All units of a building do this at the same time, so each stage gets a frame of its own.
Task<> IHoRenderer::FindFacades(PanelKind kind, Quat rotation) {
    const MeshPtr mesh = meshRenderer->mesh;
    const float height = data->meta.높이;

    co_await NextFrame();
    const Clusters clusters = KMeansCluster(mesh->Normals(), WallFeet(*mesh), rotation);

    co_await NextFrame();
    const Vec3 origin = Object().Position();
    const IsClearTest isClear = [&](Vec3 point, Vec3 direction) { return IsClear(origin + point, direction); };
    for (const Cluster& cluster : clusters)
        if (const auto edge = cluster.GetEdge(*mesh, EdgeOffset, height / 2))
            if (const auto uncovered = UncoveredPart(*edge, cluster.Centroid, Center() - origin, isClear))
                panels.push_back(DanjiHoPanel::On(*uncovered, origin, kind, height));
}

bool IHoRenderer::IsClear(Vec3 point, Vec3 direction) const {
    // The point may already lie within the neighbour, which a ray would leave unnoticed.
    constexpr float RunUp = 1;
    const auto hits = Physics::RaycastAll({point - direction * RunUp, direction}, RunUp + Clearance,
                                          LayerMask::Of(DanjiLayer::DanjiHo));
    return std::ranges::all_of(hits, [&](const RaycastHit& hit) {
        const auto* unit = hit.Object().TryGet<IHoRenderer>();
        return unit && unit->data == data;
    });
}

}  // namespace plinth::danji
