/*
 * Describes a light's fields and keeps the light in the render scene's list from enabling to
 * disabling, so the two calls must stay paired.
 */
#include "engine/render/Light.h"

#include "engine/assets/Fields.h"
#include "engine/render/pipeline/RenderScene.h"

namespace plinth::inline engine {

void Light::Describe(Fields& fields) {
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity);
    fields("shadowStrength", shadowStrength);
    fields("range", range);
    fields("layers", layers);
}

void Light::OnEnable() {
    Service<RenderScene>().lights.Add(*this);
}

void Light::OnDisable() {
    Service<RenderScene>().lights.Remove(*this);
}

}  // namespace plinth::inline engine
