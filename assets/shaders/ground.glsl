// Lawns, paths, kerbs, roads and special floors in one pass, from a mask with the values of content/ground/GroundMask.h.
// The detail map repeats every _DetailMetres, and holds the shades of lawn, paving and asphalt in r, g and b.
#include "include/lighting.glsl"

#ifdef FRAGMENT
uniform sampler2D _MaskMap;
uniform sampler2D _DetailMap;
uniform float _DetailMetres;
uniform vec4 _GrassColor, _GrassLightColor, _WalkRoadColor, _RoadEdgeColor, _CarRoadColor;
uniform vec4 _RecycleColor, _GymColor, _PlaygroundColor;

const float KindsPerUnit = 255.0 / 36.0;

void main() {
    float kind = texture(_MaskMap, meshUv).r * KindsPerUnit;
    // Outlines are a pixel wide at any distance, and rims thinner than that blend away.
    float sharpness = 1.0 / clamp(fwidth(kind), 1e-3, 3.0);
    vec3 detail = texture(_DetailMap, worldPosition.xz / _DetailMetres).rgb;
    if (kind < 0.5)
        discard;

    vec3 low = clamp((kind - vec3(1.5, 2.5, 3.5)) * sharpness + 0.5, 0.0, 1.0);
    vec3 high = clamp((kind - vec3(4.5, 5.5, 6.5)) * sharpness + 0.5, 0.0, 1.0);

    vec3 floors = mix(_CarRoadColor.rgb, _RecycleColor.rgb, high.x);
    floors = mix(mix(floors, _GymColor.rgb, high.y), _PlaygroundColor.rgb, high.z) * (0.92 + 0.16 * detail.b);

    vec3 color = mix(_GrassColor.rgb, _GrassLightColor.rgb, detail.r);
    color = mix(color, _WalkRoadColor.rgb * (0.92 + 0.16 * detail.g), low.x);
    color = mix(mix(color, _RoadEdgeColor.rgb, low.y), floors, low.z);
    fragmentColor = Shade(vec4(color, 1.0));
}
#endif
