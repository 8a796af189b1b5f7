#pragma once

#include "engine/render/VolumeProfile.h"
#include "engine/render/pipeline/CameraPass.h"

namespace plinth::inline engine {

/// The effects on a finished picture. All work in place, and keep a transparent background transparent.
class PostProcessor {
public:
    void Apply(const VolumeProfile& profile, CameraPass& pass);
    void SmoothEdges(CameraPass& pass);

private:
    void Apply(const DepthOfField& effect, CameraPass& pass);
    void Apply(const Bloom& effect, CameraPass& pass);

    Material depthOfField{"passes/depth_of_field"};
    Material fxaa{"passes/fxaa"};
};

}  // namespace plinth::inline engine
