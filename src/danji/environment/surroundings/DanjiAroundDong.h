#pragma once

#include "danji/buildings/DanjiLandFillable.h"
#include "engine/render/MeshRenderer.h"

namespace plinth::danji {

/// The buildings of a neighbouring complex, which change colour while it is selected.
class DanjiAroundDong : public DanjiLandFillable {
public:
    /// They go by the id of the first of them.
    void Construct(BuildingId firstBuilding) { id = firstBuilding; }

    BuildingId Id() const override { return id; }
    /// The lowest vertices, rounded to whole metres across.
    std::span<const Vec3> GetBoundPoints() const override;
    float GroundHeight() const override;
    Bounds WorldBounds() const override { return renderer->WorldBounds(); }

    /// Fades from the town's colour in a quarter of a second.
    void ChangeColor(Color target);
    void ResetColor();

private:
    void OnCreate() override;
    void OnDisable() override { ResetColor(); }
    Task<> Fade(Color target);

    BuildingId id = 0;
    Ref<MeshRenderer> renderer;
    MaterialPtr initialMaterial;
    /// Found when first asked for.
    mutable std::vector<Vec3> boundPoints;
};

}  // namespace plinth::danji
