#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace plinth::inline engine {

/// Mirrors the scene in the plane of its object, which passes through the object and faces its up, for the materials
/// with the keyword `_PLANARREFLECTION`: they show the mirror image where they lie on the screen. A camera that sees
/// such a material first draws that image from its own place, smaller and with only what stands above the plane.
/// While disabled it costs nothing.
class PlanarReflection : public Component {
public:
    /// The side that the normal points to is the one that is mirrored.
    Plane MirrorPlane() const;

    void Describe(Fields& fields) override;

    /// The mirror image's share of the picture's width and height; it is blurred anyway.
    float resolutionScale = 0.5f;
    LayerMask layers = LayerMask::All();
    /// Things this near the plane are left out, so that the floor never shows in itself.
    float clipOffset = 0.01f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace plinth::inline engine
