// Sun, shadows, sky, lamps, occlusion and haze. A lit shader ends with `fragmentColor = Shade(color);`.
#include "include/color.glsl"
#include "include/lamps.glsl"
#include "include/mesh.glsl"
#include "include/shadows.glsl"

#ifdef FRAGMENT
uniform sampler2D occlusionMap;

// What a surface has beyond its colour; all in linear light.
struct Finish {
    vec3 fill;  // Falls on it from all sides, by day and by night.
    vec3 emission;
    vec3 specular;
    float smoothness;
};

const Finish Matte = Finish(vec3(0.0), vec3(0.0), vec3(0.0), 0.0);

vec3 Hazed(vec3 srgb) {
    float depth = max(distance(worldPosition, frame.cameraPosition.xyz) - frame.hazeRange.x, 0.0) * frame.hazeRange.y;
    return mix(frame.hazeColor.rgb, srgb, 1.0 / (1.0 + depth * (0.5 + 0.5 * depth)));
}

#pragma needs _OVERRIDESSAO OCCLUSION
float Openness() {
#if defined(OCCLUSION) && !defined(_OVERRIDESSAO)
    return textureLod(occlusionMap, gl_FragCoord.xy * frame.pixelSize.xy, 0.0).r;
#else
    return 1.0;
#endif
}

vec3 SkyLight(vec3 direction) {
    return mix(frame.groundLight.rgb, frame.skyLight.rgb, direction.y * 0.5 + 0.5);
}

// Eases into white instead of clipping, so that sunlit white walls still differ from each other.
vec3 Shoulder(vec3 light) {
    const float Knee = 0.75;
    vec3 over = max(light - Knee, 0.0);
    return min(light, Knee) + over / (1.0 + over / (1.0 - Knee));
}

vec3 Gloss(vec3 normal, vec3 sun, Finish finish) {
    vec3 toEye = normalize(frame.cameraPosition.xyz - worldPosition);
    float sharpness = exp2(10.0 * finish.smoothness + 1.0);
    float highlight = pow(max(dot(normal, normalize(toEye + frame.toSun.xyz)), 0.0), sharpness) * (0.5 + sharpness / 32.0);
    float grazing = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0);
    return finish.specular * (sun * highlight + SkyLight(reflect(-toEye, normal)) * finish.smoothness * (0.4 + 2.0 * grazing));
}

vec4 Shade(vec4 srgb, vec3 normal, Finish finish) {
#ifdef DEPTH_ONLY
    return srgb;
#else
    float facing = dot(normal, frame.toSun.xyz);
    vec3 sun = frame.sunLight.rgb * (max(facing, 0.0) * Sunlit(worldPosition, normal));

    // The sky is brighter on the sun's side, and walls differ a little by heading, so shaded faces stay apart.
    float lean = 1.0 + 0.13 * facing + 0.05 * (abs(normal.z) - abs(normal.x));
    vec3 filled = lean + frame.fillShare.rgb * max(dot(normal, frame.toFill.xyz), 0.0);
    vec3 ambient = (SkyLight(normal) + finish.fill) * filled + LampLight(worldPosition, normal);

    float openness = Openness();
    vec3 light = ToLinear(srgb.rgb) * (ambient * openness + sun * (0.6 + 0.4 * openness));
#ifdef _SPECULAR
    light += Gloss(normal, sun, finish);
#endif
    return vec4(Hazed(ToSrgb(Shoulder(light) + finish.emission)), srgb.a);
#endif
}

vec4 Shade(vec4 srgb) {
    return Shade(srgb, SurfaceNormal(), Matte);
}
#endif
