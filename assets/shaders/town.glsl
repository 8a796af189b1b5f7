// Plain buildings without texture coordinates. Their shaded walls stay pale, and faint storeys give them a scale.
#include "include/lighting.glsl"

#ifdef FRAGMENT
uniform vec4 _BaseColor;
uniform vec4 _StoreyTint;
uniform float _StoreyHeight;
uniform float _WallLight;  // A further share of the sky's light.

void main() {
    vec3 normal = SurfaceNormal();
    float wall = 1.0 - abs(normal.y);

    // Bands that would be thinner than a pixel even out.
    float storeys = worldPosition.y / _StoreyHeight;
    float blur = max(fwidth(storeys), 1e-3);
    float band = clamp((abs(fract(storeys) - 0.5) - 0.28) / blur + 0.5, 0.0, 1.0);
    band = mix(band, 0.44, clamp(blur * 4.0 - 0.6, 0.0, 1.0));

    Finish finish = Matte;
    finish.fill = frame.skyLight.rgb * (_WallLight * wall);
    fragmentColor = Shade(vec4(_BaseColor.rgb * mix(vec3(1.0), _StoreyTint.rgb, band * wall), 1.0), normal, finish);
}
#endif
