// The colour of a surface before lighting, and the ways of cutting holes in it.
#include "include/color.glsl"
#include "include/mesh.glsl"

#ifdef FRAGMENT
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
uniform vec4 _BaseMap_ST;
uniform float _Cutoff;
#pragma default _BaseColor 1 1 1 1
#pragma default _Cutoff 0.5

vec4 BaseColor() {
    vec4 color = _BaseColor * vertexColor;
#ifdef HAS_BASE_MAP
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
