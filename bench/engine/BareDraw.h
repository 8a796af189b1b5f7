#pragma once

#include "engine/render/View.h"

namespace plinth::inline engine {
class Mesh;
}

namespace plinth {

/// Draws one mesh, sunlit and shadowed, with a single call for each pass and nothing of the renderer. It needs a
/// current context, with which its objects go.
class BareDraw {
public:
    BareDraw(const Mesh& mesh, const View& view, int shadowResolution);

    void CastShadows(Quat sunRotation);
    void DrawPicture() const;

private:
    void Draw(unsigned framebuffer, IVec2 size, unsigned program, const Mat4& worldToClip) const;

    View view;
    int shadowResolution;
    int indexCount;
    float radius;
    unsigned shadowTarget, pictureTarget, depthProgram, litProgram;
    Mat4 worldToLight{1};
};

}  // namespace plinth
