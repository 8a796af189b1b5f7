// Lines on the silhouettes and creases of a depth picture, drawn on the meshes that it shows.
#define OWN_VERTEX_STAGE
#include "include/mesh.glsl"

VARYING float ownDepth;

float PixelAt(float viewDepth) {
    return 2.0 * ViewExtents(viewDepth).y * frame.pixelSize.y;
}

#ifdef VERTEX
void main() {
    PlaceVertex();
    ownDepth = dot(worldPosition - frame.cameraPosition.xyz, frame.cameraForward.xyz);

    // An outlined copy may lie just inside what is seen, so it is tested as if it were a little nearer.
    float nearer = ownDepth - 0.15 - 2.0 * PixelAt(ownDepth);
    if (nearer > ViewDepth(0.0))
        gl_Position.z = (2.0 * BufferDepth(nearer) - 1.0) * gl_Position.w;
}
#endif

#ifdef FRAGMENT
uniform sampler2D depthMap;
uniform vec4 color;

float DepthAt(float x, float y) {
    return textureLod(depthMap, (gl_FragCoord.xy + vec2(x, y)) * frame.pixelSize.xy, 0.0).r;
}

void main() {
    float viewDepth = ViewDepth(DepthAt(0.0, 0.0));
    float pixel = PixelAt(viewDepth);
    if (abs(ownDepth - viewDepth) > 0.25 * pixel)
        discard;

    // Buffer depth is linear across any plane, so it differs from its neighbours' mean only at an edge.
    float around = 0.25 * (DepthAt(-1.0, 0.0) + DepthAt(1.0, 0.0) + DepthAt(0.0, -1.0) + DepthAt(0.0, 1.0));
    float bend = 4.0 * (ViewDepth(around) - viewDepth) / pixel;

    // A large step towards the camera is another object's silhouette, which gets the line on its own side.
    float line = bend < -6.0 ? 0.0 : smoothstep(0.3, 1.8, abs(bend));
    if (line == 0.0)
        discard;

    fragmentColor = vec4(color.rgb, color.a * line);
}
#endif
