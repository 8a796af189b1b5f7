// Walls of any length whose texture spans each face once. It is repeated by the metre along the wall instead, so that
// windows keep their width. Walls use the lower half of the texture coordinates; level faces are plain.
#include "include/lighting.glsl"

#ifdef FRAGMENT
uniform sampler2D _BaseMap;
uniform float _RepeatMetres;

void main() {
    vec3 normal = SurfaceNormal();
    float along = dot(worldPosition.xz, vec2(-normal.z, normal.x)) / _RepeatMetres;
    float up = abs(normal.y) > 0.5 ? 0.97 : 2.0 * meshUv.y;
    fragmentColor = Shade(vec4(texture(_BaseMap, vec2(along, up)).rgb, 1.0), normal, Matte);
}
#endif
