#pragma once

#include "engine/render/Camera.h"
#include "engine/render/PipelineSettings.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/PostProcessor.h"
#include "engine/render/pipeline/SceneSurvey.h"
#include "engine/render/pipeline/ShadowMap.h"

namespace plinth::inline engine {

class RenderSystem;

/// Draws a camera and the overlays stacked on it into one picture.
class StackRenderer {
public:
    StackRenderer(const RenderSystem& system, PassTools& tools) : system(system), tools(tools) {}

    void BeginFrame();
    void Draw(Camera& base, RenderTexture& output);

private:
    void ListStack(Camera& base);
    View Survey(const Camera& camera, const View& previous);
    void CastShadows(Camera& base, const View& view);
    bool DrawCamera(const Camera& camera, const View& fitted, RenderTexture& picture, RenderTexture& output);
    /// With a view projection of its own, `list` is the mirror image's.
    void SetUpLight(const Camera& camera, const View& fitted, DrawList& list,
                    const std::optional<Mat4>& viewProjection = {});
    void DrawMirror(const Camera& camera, const View& fitted);
    void Clear(const Camera& camera, RenderTexture& picture, RenderTexture& output);
    void LayDepthFirst(const Camera& base, const View& fitted);
    /// Within a scissor rectangle, in pixels, it keeps to it and leaves it set.
    void DrawSky(const View& view, const std::optional<Rect>& within = {});
    void RunFeatures(const Camera& camera, RenderFeature::Stage stage, CameraPass& pass);
    bool Finish(const Camera& camera, CameraPass& pass, RenderTexture& output);

    const RenderSystem& system;
    PassTools& tools;
    SceneSurvey survey;
    DrawList blockers;
    DrawList mirrored;
    /// Of the mirror image: where the surfaces that show it lie in it, and what can show there.
    std::vector<Rect> mirrorParts;
    std::vector<Frustum> mirrorFrusta;
    /// The items of one thing before they are cut to what can show in the mirror image.
    DrawList whole;
    Lamps lamps;
    PostProcessor post;
    Material sky{"passes/sky"};
    std::unordered_map<Ref<Camera>, ShadowMap> shadowMaps;

    // Of the stack being drawn.
    std::vector<const Camera*> cameras;
    const Light* sun = nullptr;
    std::optional<ShadowUniforms> shadows;
    Texture* shadowTexture = nullptr;
};

}  // namespace plinth::inline engine
