// An unlit surface that lights up as `_TimeFactor` pulses from 0 to 0.5, with its alpha.
#include "include/base_color.glsl"

#ifdef FRAGMENT
uniform vec4 _Emission;
uniform float _TimeFactor;

// It lies on white walls tinted in its own colour, where only a deeper, denser tone stands out.
const float Depth = 2.3;
const float Density = 1.3;

void main() {
    vec4 base = BaseColor();
    vec3 lit = base.rgb + _Emission.rgb * (2.0 * _TimeFactor);
    vec3 hue = lit / max(max(lit.r, lit.g), max(lit.b, 1.0));
    fragmentColor = vec4(pow(hue, vec3(Depth)), min(base.a * Density, 1.0));
}
#endif
