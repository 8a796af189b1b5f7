// The colour of a surface before lighting, and the ways of cutting holes in it.
#include "include/color.glsl"
#include "include/mesh.glsl"

#ifdef FRAGMENT
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
uniform vec4 _BaseMap_ST;
uniform float _Cutoff;
uniform sampler2D _MaskMap;
uniform vec3 _MaskRange;
#pragma default _MaskRange 0.5 2 0.1
#pragma default _BaseColor 1 1 1 1
#pragma default _Cutoff 0.5

vec4 BaseColor() {
    vec4 color = _BaseColor * vertexColor;
#ifdef _USEMASK
    // The largest level only: smaller ones would blend two bands into a third.
    float mask = textureLod(_MaskMap, meshUv, 0.0).r;
    color.a *= clamp(min(mask - _MaskRange.x, _MaskRange.y - mask) / max(_MaskRange.z, 1e-4) + 0.5, 0.0, 1.0);
    if (color.a == 0.0)
        discard;
#endif
#if defined(HAS_BASE_MAP) && !(defined(_USEMASK) && defined(DEPTH_ONLY))
    color *= texture(_BaseMap, Tiled(_BaseMap_ST));
#endif

#if defined(_ALPHATEST_ON)
    if (color.a < _Cutoff)
        discard;
    color.a = 1.0;
#elif defined(_DITHER)
    if (color.a <= Scatter(gl_FragCoord.xy))
        discard;
    color.a = 1.0;
#elif defined(OPAQUE)
    color.a = 1.0;
#endif
    return color;
}
#endif
