/*
 * Projects one decal box onto the ground and shares the resulting mesh between the sections of all
 * seasons. The constructor places the root as that box, adds the sections without a mesh and
 * starts a temporary projector. When that finishes, its handler hands out the mesh, removes the
 * projector and raises `projected`. Changing the season only switches sections on and off.
 */
#include "danji/environment/ground/GroundDecals.h"

#include "danji/core/GroundQueries.h"
#include "danji/core/catalogue/GroundAssets.h"
#include "data/records/DanjiData.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {
namespace {

constexpr std::array<const char*, SeasonCount> SectionNames{"Decal_Grass_Spring", "Decal_Grass_Summer",
                                                            "Decal_Grass_Fall", "Decal_Grass_Winter"};
// In the ground's own units.
constexpr float BoxHeight = 100000;

/// Makes `box` the box of the projection. Its half turn undoes the ground's, so that north is up in the mask.
void Place(SceneObject& box, const DanjiDecalData& area) {
    // The area is in metres but the box lives in the ground's units: at a ground scale of 10, a
    // width of 500 becomes 50.
    const Vec3 unit = box.Parent()->LocalScale();
    box.SetLocalPosition(Vec3(area.offsetWidthMeter, RaycastToGround({}).point.y, area.offsetHeightMeter) / unit);
    box.SetLocalEulerAngles({0, 180, 0});
    box.SetLocalScale({area.widthMeter / unit.x, BoxHeight, area.heightMeter / unit.z});
}

SceneObject& AddSection(SceneObject& root, const char* name, const Material& paint, const TexturePtr& mask) {
    // The mask goes onto a copy, so the shared material of the assets stays unchanged.
    const MaterialPtr material = paint.Clone();
    material->SetTexture("_MaskMap", mask);

    SceneObject& section = SceneObject::Create(name, root);
    section.SetLayer(DanjiLayer::Decal);
    section.AddComponent<MeshRenderer>(MeshPtr(), material).shadowMode = ShadowMode::Off;
    return section;
}

}  // namespace

GroundDecals::GroundDecals(SceneObject& ground, const DanjiDecalData& area, const TexturePtr& mask,
                           const GroundAssets& assets, Seasons season)
    : root(SceneObject::Create("EnvDecals", ground)) {
    Place(*root, area);
    for (std::size_t i = 0; i < sections.size(); ++i)
        sections[i] = AddSection(*root, SectionNames[i], *assets.DecalGrassMaterials[i], mask);
    ChangeSeaseon(season);

    const Ref<SceneObject> projector = Instantiate(*assets.DefaultDecalTemplate, root);
    projector->Require<DecalProjector>().finished.Add(this, [this, projector](const MeshPtr& mesh) {
        for (const Ref<SceneObject>& section : sections)
            section->Require<MeshRenderer>().mesh = mesh;
        // The handler holds the projector so that it can remove it here. Listeners are told last,
        // when every section has its mesh.
        Destroy(projector);
        projected.Raise();
    });
}

GroundDecals::~GroundDecals() {
    Destroy(root);
}

void GroundDecals::ChangeSeaseon(Seasons season) {
    for (std::size_t i = 0; i < sections.size(); ++i)
        sections[i]->SetActive(Seasons(i) == season);
}

}  // namespace plinth::danji
