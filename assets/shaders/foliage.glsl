// Leaves, as a solid crown. The red of `_BaseMap` is their light and shade, and its green marks the blossoms.
#include "include/lighting.glsl"

#ifdef FRAGMENT
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
// The colour drifts towards this from place to place, so that instances of one mesh differ.
uniform vec4 _SecondColor;
// Its alpha is how much of it shows.
uniform vec4 _BlossomColor;
uniform float _Snow;

void main() {
#ifdef _DITHER
    if (_BaseColor.a <= Scatter(gl_FragCoord.xy))
        discard;
#endif
    vec3 normal = SurfaceNormal();
    vec2 leaves = texture(_BaseMap, meshUv).rg;

    vec2 waves = abs(fract(worldPosition.xz * vec2(0.043, 0.037) + worldPosition.zy * vec2(0.021, 0.05)) - 0.5);
    vec3 color = mix(_BaseColor.rgb, _SecondColor.rgb, smoothstep(0.25, 0.75, waves.x + waves.y));
    color *= vertexColor.rgb * (0.7 + 0.42 * leaves.r);
    color = mix(color, _BlossomColor.rgb * (0.5 + 0.5 * vertexColor.g), leaves.g * _BlossomColor.a);
    color = mix(color, vec3(0.93, 0.95, 0.98), _Snow * smoothstep(0.9, 1.25, normal.y + 0.9 * leaves.r));

    // Light passes through leaves, so the side away from the sun is not as dark as a wall's.
    Finish finish = Matte;
    finish.fill = frame.sunLight.rgb * 0.22 * max(0.4 - dot(normal, frame.toSun.xyz), 0.0);
    fragmentColor = Shade(vec4(color, 1.0), normalize(normal + vec3(0.0, 0.3, 0.0)), finish);
}
#endif
