// An unlit surface that brightens by `_Emission` as `_TimeFactor` pulses from 0 to 0.5.
#include "include/base_color.glsl"

#ifdef FRAGMENT
uniform vec4 _Emission;
uniform float _TimeFactor;

void main() {
    fragmentColor = BaseColor() + vec4(_Emission.rgb * (2.0 * _TimeFactor), 0.0);
}
#endif
