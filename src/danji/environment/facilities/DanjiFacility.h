#pragma once

#include "danji/core/Seasons.h"
#include "danji/core/catalogue/FacilityAssets.h"
#include "danji/environment/facilities/geometry/Footprint.h"
#include "data/records/DanjiFacilityData.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

class DanjiCullingSystem;

/// What facilities are built with.
struct FacilityContext {
    const FacilityAssets& assets;
    DanjiCullingSystem& culling;
    Seasons season = Seasons::여름;
};

/// One record of the complex's grounds. A kind builds its models below its object, which starts at the world's origin.
/// By itself it builds nothing: an entrance is only its name tag.
class DanjiFacility : public Component {
public:
    /// Models are sunk this far, so that their feet reach the ground on a slope.
    static constexpr float ModelSink = 0.9f;

    /// Builds the facility. An error is logged, and leaves it not `Initialized`.
    void Initialize(DanjiFacilityData record, const FacilityContext& context);
    bool Initialized() const { return initialized; }

    const std::string& Name() const { return data.name; }
    DanjiFacilityMeta Meta() const { return data.meta.value_or(DanjiFacilityMeta()); }
    /// Where its name tag points; none when there is nothing to name.
    virtual std::optional<Vec3> TagPosition() const;

protected:
    enum class ModelFit { Upright, FollowSlope };

    virtual void Build(const FacilityContext&) {}
    /// Whether what was built before an error is hidden.
    virtual bool HidesOnError() const { return true; }

    /// Moves the object onto the outline's footprint, with its x along the long side. None when there is no outline.
    std::optional<Bound2D> PlaceOnFootprint(QuadFit quadFit = QuadFit::Sides);
    /// A child that shows a mesh given in world coordinates, raised by `lift`. It casts no shadow.
    MeshRenderer& AddWorldMesh(std::string name, DanjiLayer layer, MeshPtr mesh, MaterialPtr material, float lift = 0);
    /// A copy of a template, on the layer of facilities.
    SceneObject& AddModel(SceneObject& model);
    /// Stands a model's "Center" on the ground of the footprint, and hands it to the culling.
    SceneObject& GenerateModel(SceneObject& model, const Bound2D& bound, float scale, ModelFit fit,
                               DanjiCullingSystem& culling);
    /// Paints a box, turned by `yaw` from the facility's axes, onto `surface` or else onto the template's layers.
    /// Returns the decal's own material.
    Material& GenerateGroundDecal(SceneObject& decal, const DecalFit& box, float yaw, float lift,
                                  const Ref<Renderer>& surface = {});

    DanjiFacilityData data;

private:
    bool initialized = false;
};

}  // namespace plinth::danji
