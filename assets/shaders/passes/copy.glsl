#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D source;
uniform vec4 tint;

void main() {
    fragmentColor = textureLod(source, screenUv, 0.0) * tint;
}
#endif
