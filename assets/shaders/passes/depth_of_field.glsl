// Lays a blurred picture over what is far away.
#include "include/frame.glsl"
#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D source;
uniform sampler2D depthMap;
uniform vec2 range;

void main() {
    float blur = smoothstep(range.x, range.y, ViewDepth(textureLod(depthMap, screenUv, 0.0).r));
    if (blur == 0.0)
        discard;

    vec4 blurred = textureLod(source, screenUv, 0.0);
    fragmentColor = vec4(blurred.rgb, blur * step(0.999, blurred.a));
}
#endif
