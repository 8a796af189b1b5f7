// The vertex stage of a pass over the whole target: one triangle that covers it.

VARYING vec2 screenUv;

#ifdef VERTEX
void main() {
    screenUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(screenUv * 2.0 - 1.0, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 fragmentColor;
#endif
