/*
 * Derives the mirror plane from the object's position and up each time it is asked, and keeps the
 * component in the render scene's list of reflections from OnEnable until OnDisable.
 */
#include "engine/render/PlanarReflection.h"

#include "engine/assets/Fields.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

Plane PlanarReflection::MirrorPlane() const {
    return Plane::Through(Object().Position(), Object().Up());
}

void PlanarReflection::Describe(Fields& fields) {
    fields("resolutionScale", resolutionScale);
    fields("layers", layers);
    fields("clipOffset", clipOffset);
}

void PlanarReflection::OnEnable() {
    Service<RenderScene>().reflections.Add(*this);
}

void PlanarReflection::OnDisable() {
    Service<RenderScene>().reflections.Remove(*this);
}

}  // namespace plinth::inline engine
