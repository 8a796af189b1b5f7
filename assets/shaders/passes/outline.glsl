// Lines on the silhouettes and creases of a depth picture, placed at their own depth so that the scene hides them.
#include "include/frame.glsl"
#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D depthMap;
uniform vec4 color;

float DepthAt(float x, float y) {
    return textureLod(depthMap, screenUv + vec2(x, y) * frame.pixelSize.xy, 0.0).r;
}

void main() {
    float depth = DepthAt(0.0, 0.0);
    if (depth == 1.0)
        discard;

    // Buffer depth is linear across any plane, so it differs from its neighbours' mean only at an edge.
    float viewDepth = ViewDepth(depth);
    float pixel = 2.0 * ViewExtents(viewDepth).y * frame.pixelSize.y;
    float around = 0.25 * (DepthAt(-1.0, 0.0) + DepthAt(1.0, 0.0) + DepthAt(0.0, -1.0) + DepthAt(0.0, 1.0));
    float bend = 4.0 * (ViewDepth(around) - viewDepth) / pixel;

    // A large step towards the camera is another object's silhouette, which gets the line on its own side.
    float line = bend < -6.0 ? 0.0 : smoothstep(0.3, 1.8, abs(bend));
    if (line == 0.0)
        discard;

    fragmentColor = vec4(color.rgb, color.a * line);
    gl_FragDepth = BufferDepth(viewDepth - 0.15 - 2.0 * pixel);
}
#endif
