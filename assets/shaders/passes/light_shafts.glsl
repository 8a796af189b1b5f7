// How much open sky lies between each pixel and the sun.
#include "include/color.glsl"
#include "include/frame.glsl"
#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D depthMap;
uniform vec2 sunUv;

void main() {
    const int Steps = 16;

    vec2 toSun = sunUv - screenUv;
    float start = Scatter(gl_FragCoord.xy);
    float open = 0.0;
    for (int i = 0; i < Steps; ++i)
        open += step(1.0, textureLod(depthMap, screenUv + toSun * ((float(i) + start) / float(Steps)), 0.0).r);

    vec2 slope = toSun * 2.0 * frame.lens.xy;
    fragmentColor = vec4(vec3(open / float(Steps) / (1.0 + 14.0 * dot(slope, slope))), 1.0);
}
#endif
