// What is the same for all draws of a camera. Mirrors FrameUniforms.h.

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 unfittedViewProjection;
    mat4 worldToLight;
    vec4 cascades[2];  // From light space to the cascade's own [0, 1]: scale in xy, offset in zw.
    vec4 shadow;       // Texel sizes of the cascades in metres, texel size in the map, strength.
    vec4 cameraPosition;
    vec4 cameraRight;
    vec4 cameraUp;
    vec4 cameraForward;
    vec4 lens;  // Half the view's size at depth 1, then 1 for perspective or 0.
    vec4 depthDecode;
    vec4 pixelSize;
    vec4 toSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 toFill;
    vec4 fillShare;
    vec4 hazeColor;
    vec4 hazeRange;  // Start, and one over the half distance.
} frame;

float ViewDepth(float depth) {
    return (frame.depthDecode.x * depth + frame.depthDecode.y) / (frame.depthDecode.z * depth + frame.depthDecode.w);
}

float BufferDepth(float viewDepth) {
    return (frame.depthDecode.y - frame.depthDecode.w * viewDepth) / (frame.depthDecode.z * viewDepth - frame.depthDecode.x);
}

// Half the width and height of the view, in metres.
vec2 ViewExtents(float viewDepth) {
    return frame.lens.xy * mix(1.0, viewDepth, frame.lens.z);
}
