#pragma once

#include "engine/render/View.h"
#include "engine/render/pipeline/FrameUniforms.h"

namespace plinth::inline engine {
class Mesh;
}

namespace plinth {

/// Draws one mesh, sunlit and shadowed, with a single GL call for each pass. Of the renderer it uses only the shaders
/// and the casters' state, so that a pixel costs the same. Its objects go with the context.
class BareDraw {
public:
    BareDraw(const Mesh& mesh, const View& view, int shadowResolution);

    void CastShadows(Quat sunRotation);
    void DrawPicture();

private:
    void Draw(unsigned framebuffer, IVec2 size, unsigned program, const Mat4& worldToClip);

    View view;
    int shadowResolution;
    int indexCount;
    float radius;
    unsigned shadowTarget, pictureTarget, depthProgram, litProgram;
    FrameUniforms frame{};
};

}  // namespace plinth
