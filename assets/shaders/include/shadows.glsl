#include "include/frame.glsl"

#if defined(FRAGMENT) && defined(SHADOWS)
uniform sampler2DShadow shadowMap;

const float NormalOffsetTexels = 1.6;

#ifdef ONE_CASCADE
float Sunlit(vec3 point, vec3 normal) {
    vec3 light = (frame.worldToLight * vec4(point + normal * (NormalOffsetTexels * frame.shadow.x), 1.0)).xyz;
    vec2 uv = light.xy * frame.cascades[0].xy + frame.cascades[0].zw;
    vec2 fromMiddle = abs(uv - 0.5);
    float inside = clamp((0.498 - max(fromMiddle.x, fromMiddle.y)) * 60.0, 0.0, 1.0);
    return mix(1.0, texture(shadowMap, vec3(uv, min(light.z, 0.99999))), inside * frame.shadow.w);
}
#else
// How much of the sun reaches a point. The two cascades lie side by side in the map, the near one on the left.
float Sunlit(vec3 point, vec3 normal) {
    const float Margin = 0.49;

    vec3 light = (frame.worldToLight * vec4(point, 1.0)).xyz;
    vec2 fromMiddle = abs(light.xy * frame.cascades[0].xy + frame.cascades[0].zw - 0.5);
    bool isNear = max(fromMiddle.x, fromMiddle.y) < Margin;
    vec4 cascade = isNear ? frame.cascades[0] : frame.cascades[1];

    light += mat3(frame.worldToLight) * normal * (NormalOffsetTexels * (isNear ? frame.shadow.x : frame.shadow.y));
    vec2 uv = light.xy * cascade.xy + cascade.zw;
    fromMiddle = abs(uv - 0.5);
    float inside = isNear ? 1.0 : clamp((0.498 - max(fromMiddle.x, fromMiddle.y)) * 60.0, 0.0, 1.0);

    // Four bilinear comparisons, placed and weighted to make a smooth tent three texels wide.
    vec2 texel = uv / frame.shadow.z + 0.5;
    vec2 t = fract(texel);
    vec2 lowWeight = 3.0 - 2.0 * t;
    vec2 highWeight = 1.0 + 2.0 * t;
    vec2 scale = frame.shadow.z * vec2(0.5, 1.0);
    vec2 corner = (floor(texel) - 0.5) * scale + vec2(isNear ? 0.0 : 0.5, 0.0);
    vec2 low = corner + ((2.0 - t) / lowWeight - 1.0) * scale;
    vec2 high = corner + (t / highWeight + 1.0) * scale;
    float depth = min(light.z, 0.99999);
    float lit = lowWeight.y * (lowWeight.x * texture(shadowMap, vec3(low, depth)) +
                               highWeight.x * texture(shadowMap, vec3(high.x, low.y, depth))) +
                highWeight.y * (lowWeight.x * texture(shadowMap, vec3(low.x, high.y, depth)) +
                                highWeight.x * texture(shadowMap, vec3(high, depth)));

    return mix(1.0, lit / 16.0, inside * frame.shadow.w);
}
#endif
#else
float Sunlit(vec3 point, vec3 normal) {
    return 1.0;
}
#endif
