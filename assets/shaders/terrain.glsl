// One of up to three concentric tiles of land, with u to the east and v to the north.
// With _INSIDE it leaves out what a finer tile covers. With _OUTSIDE its rim blends into the picture of the tile around
// it, and otherwise into the haze.
#include "include/lighting.glsl"

#ifdef FRAGMENT
uniform sampler2D _BaseMap;
uniform sampler2D _EdgeFadeMaskMap;
uniform sampler2D _OutsideMap;
uniform float _InsideUVOffsetX, _InsideUVOffsetY, _InsideUVRateX, _InsideUVRateY, _InsideUVPadding;
uniform float _OutsideUVOffsetX, _OutsideUVOffsetY, _OutsideUVRateX, _OutsideUVRateY;
uniform float _UseGroundColor, _MinHeight, _MaxHeight;
uniform vec4 _BaseColor, _LowColor, _HighColor;

// Pure green stands for open country, which grows darker with height.
vec3 Land(vec3 picture) {
    float height = clamp((worldPosition.y - _MinHeight) / max(_MaxHeight - _MinHeight, 1.0), 0.0, 1.0);
    vec3 country = mix(_LowColor.rgb, _HighColor.rgb, sqrt(height) * _UseGroundColor);
    return _BaseColor.rgb * (picture.g - picture.r - picture.b > 0.95 ? country : picture);
}

void main() {
    vec2 fromMiddle = meshUv - 0.5;
#ifdef _INSIDE
    vec2 fromInside = abs(fromMiddle + vec2(_InsideUVOffsetX, _InsideUVOffsetY));
    if (all(lessThan(fromInside, 0.5 * vec2(_InsideUVRateX, _InsideUVRateY) - _InsideUVPadding)))
        discard;
#endif

    vec3 color = Land(texture(_BaseMap, meshUv).rgb);
    float presence = textureLod(_EdgeFadeMaskMap, meshUv, 0.0).r;
#ifdef _OUTSIDE
    vec2 outsideUv = (fromMiddle - vec2(_OutsideUVOffsetX, _OutsideUVOffsetY)) / vec2(_OutsideUVRateX, _OutsideUVRateY);
    fragmentColor = Shade(vec4(mix(Land(texture(_OutsideMap, outsideUv + 0.5).rgb), color, presence), 1.0));
#else
    fragmentColor = vec4(mix(frame.hazeColor.rgb, Shade(vec4(color, 1.0)).rgb, presence), 1.0);
#endif
}
#endif
