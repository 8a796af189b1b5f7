// Still water: its deep colour where one looks down into it, paler towards the edges of the view, with the sun's
// glint. It has no `_BaseColor`; the deep colour is its colour.
#include "include/lighting.glsl"

#ifdef FRAGMENT
uniform vec4 _ColorDeep;
uniform vec4 _ColorShallow;
#pragma default _ColorDeep 0.06 0.4 0.62 1
#pragma default _ColorShallow 0.55 0.85 0.92 1

void main() {
    vec3 normal = SurfaceNormal();
    float facing = clamp(dot(normal, normalize(frame.cameraPosition.xyz - worldPosition)), 0.0, 1.0);
    vec4 color = mix(_ColorShallow, _ColorDeep, sqrt(facing)) * vertexColor;
    Finish finish = Matte;
    finish.specular = vec3(0.5);
    finish.smoothness = 0.85;
    fragmentColor = Shade(color, normal, finish);
}
#endif
