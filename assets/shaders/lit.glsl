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

    fragmentColor = Shade(color, SurfaceNormal(), finish);
}
#endif
