/*
 * Registers a volume with the render scene when it is enabled and takes it out again when it is
 * disabled.
 */
#include "engine/render/Volume.h"

#include "engine/assets/Fields.h"
#include "engine/render/pipeline/RenderScene.h"

namespace plinth::inline engine {

void Volume::Describe(Fields& fields) {
    fields("profile", profile);
}

void Volume::OnEnable() {
    Service<RenderScene>().volumes.Add(*this);
}

void Volume::OnDisable() {
    Service<RenderScene>().volumes.Remove(*this);
}

}  // namespace plinth::inline engine
