#pragma once

#include "engine/render/VolumeProfile.h"
#include "engine/render/pipeline/CameraPass.h"

namespace plinth::inline engine {

/// The effects on a finished picture. All keep a transparent background transparent.
class PostProcessor {
public:
    /// Applies the profile's effects, if any, and smooths edges if asked to. All work in place, but smoothing writes
    /// the result into `into` where one is given, which spares a copy of the picture; returns whether it did.
    bool Apply(const VolumeProfile* profile, bool smoothEdges, CameraPass& pass, RenderTexture* into = nullptr);

private:
    void Apply(const DepthOfField& effect, CameraPass& pass);
    /// The bright parts of the picture, blurred at a quarter of its size.
    RenderTexture& Glow(const Bloom& effect, CameraPass& pass);

    Material depthOfField{"passes/depth_of_field"};
    Material fxaa{"passes/fxaa"};
};

}  // namespace plinth::inline engine
