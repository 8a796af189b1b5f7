// Blurs along edges and leaves every other pixel as it is.
#include "include/color.glsl"
#include "include/frame.glsl"
#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D source;

vec4 At(vec2 pixels) {
    return textureLod(source, screenUv + pixels * frame.pixelSize.xy, 0.0);
}

// Alpha counts too, for pictures on a transparent background.
float Brightness(vec4 color) {
    return Luma(color.rgb) + 0.25 * color.a;
}

void main() {
    const float LeastContrast = 0.025;
    const float MaxSpan = 6.0;

    vec4 corners = vec4(Brightness(At(vec2(-0.5, -0.5))), Brightness(At(vec2(0.5, -0.5))),
                        Brightness(At(vec2(-0.5, 0.5))), Brightness(At(vec2(0.5, 0.5))));
    float darkest = min(min(corners.x, corners.y), min(corners.z, corners.w));
    float brightest = max(max(corners.x, corners.y), max(corners.z, corners.w));
    if (brightest - darkest < LeastContrast)
        discard;

    vec2 along = vec2(corners.z + corners.w - corners.x - corners.y, corners.x + corners.z - corners.y - corners.w);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.12 * (brightest - darkest)), -MaxSpan, MaxSpan);

    vec4 narrow = 0.5 * (At(along / 6.0) + At(-along / 6.0));
    vec4 wide = 0.5 * narrow + 0.25 * (At(along / 2.0) + At(-along / 2.0));
    float brightness = Brightness(wide);
    fragmentColor = brightness < darkest || brightness > brightest ? narrow : wide;
}
#endif
