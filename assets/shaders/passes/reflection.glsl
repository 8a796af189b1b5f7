// Drawn over a reflective surface: follows the mirrored ray through the depth of the picture so far.
#include "include/mesh.glsl"

#ifdef FRAGMENT
uniform sampler2D source;
uniform sampler2D depthMap;
uniform float reach;
uniform float intensity;

// The place on screen of a point on the ray, and how far it lies behind what is seen there.
vec3 Probe(vec4 origin, vec4 direction, float along) {
    vec4 clip = origin + direction * along;
    vec3 screen = clip.xyz / max(clip.w, 1e-3) * 0.5 + 0.5;
    return vec3(screen.xy, ViewDepth(screen.z) - ViewDepth(textureLod(depthMap, screen.xy, 0.0).r));
}

void main() {
    const int Steps = 10;
    const int Refinements = 4;

    vec3 normal = SurfaceNormal();
    vec3 fromEye = normalize(mix(frame.cameraForward.xyz, worldPosition - frame.cameraPosition.xyz, frame.lens.z));
    vec4 origin = frame.viewProjection * vec4(worldPosition + normal * 0.02, 1.0);
    vec4 direction = frame.viewProjection * vec4(reflect(fromEye, normal), 0.0);

    float stride = reach / float(Steps);
    float hit = 0.0;
    for (int i = Steps; i > 0; --i)
        hit = Probe(origin, direction, stride * float(i)).z > 0.0 ? stride * float(i) : hit;
    if (hit == 0.0)
        discard;

    vec3 found = vec3(1.0);
    for (int i = 0; i <= Refinements; ++i) {
        stride *= 0.5;
        hit += found.z > 0.0 ? -stride : stride;
        found = Probe(origin, direction, hit);
    }

    vec2 fromEdge = min(found.xy, 1.0 - found.xy);
    float trust = smoothstep(0.0, 0.05, min(fromEdge.x, fromEdge.y)) * (1.0 - smoothstep(0.0, 0.1 * reach, abs(found.z)));
    float grazing = 1.0 - abs(dot(normal, fromEye));
    fragmentColor = vec4(textureLod(source, found.xy, 0.0).rgb,
                         intensity * trust * (1.0 - hit / reach) * (0.4 + 0.6 * grazing * grazing));
}
#endif
