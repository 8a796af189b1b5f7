// The vertex stage of a material, and what it hands to the fragment stage.
#include "include/frame.glsl"

VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec2 meshUv;
#ifdef VERTEX_COLORS
VARYING vec4 vertexColor;
#else
const vec4 vertexColor = vec4(1.0);
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
#ifdef SKINNED
layout(location = 7) in vec4 joints;
layout(location = 8) in vec4 weights;

// Three rows of a matrix for each joint, as many joints as a skin may have.
layout(std140) uniform Skin {
    vec4 jointRows[3 * 128];
} skin;
#endif

// Some surfaces are drawn twice, by different variants, and must land on the same pixels.
invariant gl_Position;

void PlaceVertex() {
    vec4 point = vec4(position, 1.0);
    vec3 meshNormal = normal;
#ifdef SKINNED
    // The joints' matrices, mixed by weight, bend the vertex before it is placed; they neither mirror nor stretch.
    vec4 bend0 = vec4(0.0), bend1 = vec4(0.0), bend2 = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
        int first = int(joints[i]) * 3;
        bend0 += weights[i] * skin.jointRows[first];
        bend1 += weights[i] * skin.jointRows[first + 1];
        bend2 += weights[i] * skin.jointRows[first + 2];
    }
    point = vec4(dot(bend0, point), dot(bend1, point), dot(bend2, point), 1.0);
    meshNormal = vec3(dot(bend0.xyz, normal), dot(bend1.xyz, normal), dot(bend2.xyz, normal));
#endif
    worldPosition = vec3(dot(row0, point), dot(row1, point), dot(row2, point));

    // The cofactors stand in for the inverse transpose; a mirror turns them round.
    mat3 cofactors = mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    worldNormal = meshNormal * cofactors * sign(dot(row0.xyz, cofactors[0]));
    worldNormal *= inversesqrt(max(dot(worldNormal, worldNormal), 1e-30));

    meshUv = uv;
#ifdef VERTEX_COLORS
    vertexColor = color;
#endif

#ifdef NO_DEPTH_TEST
    gl_Position = frame.unfittedViewProjection * vec4(worldPosition, 1.0);
#else
    gl_Position = frame.viewProjection * vec4(worldPosition, 1.0);
#endif
}

#ifndef OWN_VERTEX_STAGE
void main() {
    PlaceVertex();
}
#endif
#endif

#ifdef FRAGMENT
out vec4 fragmentColor;

vec3 SurfaceNormal() {
    return worldNormal * (inversesqrt(max(dot(worldNormal, worldNormal), 1e-8)) * (gl_FrontFacing ? 1.0 : -1.0));
}

vec2 Tiled(vec4 scaleAndOffset) {
    return meshUv * scaleAndOffset.xy + scaleAndOffset.zw;
}
#endif
