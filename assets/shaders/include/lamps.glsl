// Point lights. Mirrors LampUniforms in FrameUniforms.h.

#if defined(FRAGMENT) && defined(LAMPS)
layout(std140) uniform Lights {
    vec4 places[32];  // Position, and one over the squared range.
    vec4 colors[32];
} lamps;

vec3 Lamp(vec4 place, vec4 color, vec3 point, vec3 normal) {
    vec3 toLamp = place.xyz - point;
    float sqrDistance = dot(toLamp, toLamp) + 1e-4;
    float reach = max(1.0 - sqrDistance * place.w, 0.0);

    // Wrapped round, which stands in for the light that a room's walls give back.
    float facing = max(dot(normal, toLamp) * inversesqrt(sqrDistance) * 0.7 + 0.3, 0.0);
    return color.rgb * (reach * reach * facing);
}

// Unrolled by hand: a software rasteriser reads an array slowly unless the index is a constant.
#define LAMP(i) Lamp(lamps.places[i], lamps.colors[i], point, normal)
#define FOUR_LAMPS(i) LAMP(i) + LAMP(i + 1) + LAMP(i + 2) + LAMP(i + 3)

vec3 LampLight(vec3 point, vec3 normal) {
    vec3 light = FOUR_LAMPS(0);
#if LAMPS > 4
    light += FOUR_LAMPS(4);
#endif
#if LAMPS > 8
    light += FOUR_LAMPS(8) + FOUR_LAMPS(12);
#endif
#if LAMPS > 16
    light += FOUR_LAMPS(16) + FOUR_LAMPS(20) + FOUR_LAMPS(24) + FOUR_LAMPS(28);
#endif
    return light;
}
#else
vec3 LampLight(vec3 point, vec3 normal) {
    return vec3(0.0);
}
#endif
