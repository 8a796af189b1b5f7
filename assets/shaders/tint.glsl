// A coloured film for the Multiply blend: it filters what is behind it by the vertex colour, as strongly as the red of
// _BaseMap and the alpha of _BaseColor say. It needs no lighting of its own, and white changes nothing.
#include "include/mesh.glsl"

#ifdef FRAGMENT
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
#pragma default _BaseColor 1 1 1 1

void main() {
    float strength = texture(_BaseMap, meshUv).r * _BaseColor.a;
    fragmentColor = vec4(mix(vec3(1.0), vertexColor.rgb, strength), 1.0);
}
#endif
