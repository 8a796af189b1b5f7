// Still water: its deep colour where one looks down into it, paler towards the edges of the view, with the sun's
// glint. It has no `_BaseColor`; the deep colour is its colour.
#include "include/lighting.glsl"

#ifdef FRAGMENT
uniform vec4 _ColorDeep;
uniform vec4 _ColorShallow;
#pragma default _ColorDeep 0.06 0.4 0.62 1
#pragma default _ColorShallow 0.55 0.85 0.92 1

// Ripples from three headings tilt the surface by a few degrees, so that the sky and the sun or moon break up on it.
// They calm with distance, where they would only flicker.
vec3 Rippled(vec3 normal) {
    vec2 p = worldPosition.xz;
    vec3 waves = sin(vec3(dot(p, vec2(0.61, 0.29)), dot(p, vec2(-0.37, 0.83)), dot(p, vec2(0.17, -1.31))) +
                     vec3(0.0, 1.7, 4.1));
    vec2 slope = waves.x * vec2(0.61, 0.29) + waves.y * vec2(-0.37, 0.83) + 0.5 * waves.z * vec2(0.17, -1.31);
    float calm = 1.0 / (1.0 + distance(worldPosition, frame.cameraPosition.xyz) / 250.0);
    return normalize(normal + vec3(slope.x, 0.0, slope.y) * (0.04 * calm * max(normal.y, 0.0)));
}

void main() {
    vec3 normal = SurfaceNormal();
    float facing = clamp(dot(normal, normalize(frame.cameraPosition.xyz - worldPosition)), 0.0, 1.0);
    vec4 color = mix(_ColorShallow, _ColorDeep, sqrt(facing)) * vertexColor;
    Finish finish = Matte;
    finish.specular = vec3(0.5);
    finish.smoothness = 0.85;
    fragmentColor = Shade(color, Rippled(normal), finish);
}
#endif
