// The general surface; its properties and keywords are listed in docs/rendering.md.
#include "include/base_color.glsl"
#include "include/lighting.glsl"

#ifdef FRAGMENT
uniform vec4 _FillLight;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;
uniform vec4 _SpecColor;
uniform sampler2D _SpecGlossMap;
uniform float _Smoothness;
#pragma default _SpecColor 0.5 0.5 0.5 1
#pragma default _Smoothness 0.5

#if defined(_PLANARREFLECTION) && defined(PLANAR_REFLECTION)
uniform sampler2D mirrorMap;
uniform float _ReflectionStrength;
uniform float _ReflectionBlur;
#pragma default _ReflectionStrength 0.35
#pragma default _ReflectionBlur 1.5

// The mirror image lies where the surface does on the screen, flipped from side to side. It is blurred a little, as
// by a floor that is not quite smooth, and shows more at grazing angles.
vec3 Mirrored(vec3 srgb, vec3 normal) {
    vec2 uv = gl_FragCoord.xy * frame.pixelSize.xy;
    uv.x = 1.0 - uv.x;
    vec2 spread = _ReflectionBlur / vec2(textureSize(mirrorMap, 0));
    vec3 image = 0.25 * (texture(mirrorMap, uv + spread).rgb + texture(mirrorMap, uv - spread).rgb +
                         texture(mirrorMap, uv + vec2(spread.x, -spread.y)).rgb +
                         texture(mirrorMap, uv + vec2(-spread.x, spread.y)).rgb);
    float facing = clamp(dot(normal, normalize(frame.cameraPosition.xyz - worldPosition)), 0.0, 1.0);
    float strength = _ReflectionStrength * (0.25 + 0.75 * pow(1.0 - facing, 4.0));
    return ToSrgb(mix(ToLinear(srgb), ToLinear(image), strength));
}
#endif

void main() {
    vec4 color = BaseColor();

    Finish finish = Matte;
    finish.fill = ToLinear(_FillLight.rgb);
#ifdef _EMISSION
    finish.emission = ToLinear(_EmissionColor.rgb * texture(_EmissionMap, Tiled(_BaseMap_ST)).rgb);
#endif
#ifdef _SPECULAR
    finish.specular = ToLinear(_SpecColor.rgb) * texture(_SpecGlossMap, Tiled(_BaseMap_ST)).r;
    finish.smoothness = _Smoothness;
#endif

    vec3 normal = SurfaceNormal();
    fragmentColor = Shade(color, normal, finish);
#if defined(_PLANARREFLECTION) && defined(PLANAR_REFLECTION) && !defined(DEPTH_ONLY)
    fragmentColor.rgb = Mirrored(fragmentColor.rgb, normal);
#endif
}
#endif
