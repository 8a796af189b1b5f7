#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Event.h"

namespace plinth::inline engine {

/// Cuts the surfaces inside its object's unit box into a mesh, as seen along the box's -y, and shows that with a
/// `MeshRenderer` on the same object. The mesh is in the box's own space, with u along +x and v along +z.
///
/// It projects late in the frame in which it is enabled, so there is time to place it and to subscribe.
class DecalProjector : public Component {
public:
    /// Projects now instead, and raises `finished`.
    MeshPtr Project();

    void Describe(Fields& fields) override;

    MaterialPtr material;
    /// The only surface to project onto. Without it, every enabled renderer on `layers` is taken, but no other decal.
    Ref<Renderer> target;
    LayerMask layers = LayerMask::All();
    /// Surfaces that lean farther from the box's +y than this many degrees are left out.
    float maxAngle = 89;
    /// Lifts the decal along the box's +y, in metres.
    float offset = 0.01f;

    /// The mesh is the listener's to keep or change. It is empty when the box holds nothing.
    Event<MeshPtr> finished;

private:
    void OnEnable() override { pending = true; }
    void LateUpdate() override;

    bool pending = false;
};

}  // namespace plinth::inline engine
