/*
 * Makes the pipeline asset from its fields the render system's pipeline on creation; without an
 * asset, the current pipeline stays.
 */
#include "modelhouse/core/ModelhouseURPAsset.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/PipelineSettings.h"
#include "engine/render/RenderSystem.h"

namespace plinth::modelhouse {

void ModelhouseURPAsset::Describe(Fields& fields) {
    fields("URPAsset", URPAsset);
}

void ModelhouseURPAsset::OnCreate() {
    if (URPAsset)
        Service<RenderSystem>().pipeline = URPAsset;
}

}  // namespace plinth::modelhouse
