// How open each point of a depth picture is to the sky. The sample pattern repeats every four pixels each way.
#include "include/frame.glsl"
#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D depthMap;
uniform float radius;
uniform float intensity;

vec3 ViewPoint(ivec2 pixel) {
    ivec2 size = textureSize(depthMap, 0);
    float depth = ViewDepth(texelFetch(depthMap, clamp(pixel, ivec2(0), size - 1), 0).r);
    return vec3(((vec2(pixel) + 0.5) / vec2(size) * 2.0 - 1.0) * ViewExtents(depth), depth);
}

vec3 Slope(ivec2 pixel, vec3 point, ivec2 axis) {
    vec3 ahead = ViewPoint(pixel + axis) - point;
#ifdef PRECISE_NORMALS
    vec3 behind = point - ViewPoint(pixel - axis);
    return abs(ahead.z) < abs(behind.z) ? ahead : behind;
#else
    return ahead;
#endif
}

void main() {
    const float GoldenAngle = 2.39996;
    const mat2 Turn = mat2(cos(GoldenAngle), sin(GoldenAngle), -sin(GoldenAngle), cos(GoldenAngle));

    ivec2 pixel = ivec2(gl_FragCoord.xy);
    if (texelFetch(depthMap, pixel, 0).r == 1.0)
        discard;

    vec3 point = ViewPoint(pixel);
    vec3 normal = normalize(cross(Slope(pixel, point, ivec2(0, 1)), Slope(pixel, point, ivec2(1, 0))));
    float height = float(textureSize(depthMap, 0).y);
    float reach = min(radius / (2.0 * ViewExtents(point.z).y), 0.12) * height;

    int cell = (pixel.x & 3) + 4 * (pixel.y & 3);
    float angle = float(cell) * GoldenAngle;
    float start = (float(cell * 7 & 15) + 0.5) / 16.0;
    vec2 direction = vec2(cos(angle), sin(angle));

    float blocked = 0.0;
    for (int i = 0; i < SAMPLES; ++i) {
        vec3 toSample = ViewPoint(pixel + ivec2(direction * (1.5 + reach * (float(i) + start) / float(SAMPLES)))) - point;
        float sqrDistance = dot(toSample, toSample) + 1e-6;
        float rise = max(dot(toSample, normal) * inversesqrt(sqrDistance) - 0.15, 0.0);
        blocked += rise * max(1.0 - sqrDistance / (4.0 * radius * radius), 0.0);
        direction = Turn * direction;
    }
    fragmentColor = vec4(1.0 - min(2.0 * intensity * blocked / float(SAMPLES), 0.7));
}
#endif
