#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline ui {

/// A flat fan about the origin that faces up. Angles are degrees, from +x towards +z.
struct CircularSector {
    /// Has only its centre when `degree` or `intervalDegree` is 0.
    Mesh Build() const;

    bool operator==(const CircularSector&) const = default;

    float degree = 180, intervalDegree = 5, beginOffsetDegree = 0;
    float radius = 10;
    float uvRadius = 0.5f;
    Vec2 uvCenter{0.5f};
};

/// Keeps the mesh of its object's `MeshRenderer` in the shape of `sector`.
class CircularSectorMeshRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    CircularSector sector;

private:
    void Update() override;

    std::optional<CircularSector> built;
};

}  // namespace plinth::inline ui
