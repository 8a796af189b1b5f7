// The mean of four bilinear taps, `spread` away; with THRESHOLD, only of what is brighter than `threshold`.
#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D source;
uniform vec4 spread;  // Then a shift of all four.
uniform float threshold;

vec4 Tap(float x, float y) {
    vec4 color = textureLod(source, screenUv + spread.zw + spread.xy * vec2(x, y), 0.0);
#ifdef THRESHOLD
    color *= smoothstep(threshold, 1.0, max(color.r, max(color.g, color.b))) * color.a;
#endif
    return color;
}

void main() {
    fragmentColor = 0.25 * (Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0));
}
#endif
