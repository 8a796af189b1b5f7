// Blurs along edges and copies every other pixel as it is; with GLOW, also adds `glowMap` as a screen would.
#include "include/color.glsl"
#include "include/frame.glsl"
#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D source;
#ifdef GLOW
uniform sampler2D glowMap;
uniform vec4 glowTint;
#endif

vec4 At(vec2 pixels) {
    return textureLod(source, screenUv + pixels * frame.pixelSize.xy, 0.0);
}

// Alpha counts too, for pictures on a transparent background.
float Brightness(vec4 color) {
    return Luma(color.rgb) + 0.25 * color.a;
}

// Of a pixel this far from the one being written, read as it is: cheaper than filtering on a software rasteriser.
float BrightnessAt(ivec2 pixel, ivec2 offset) {
    return Brightness(texelFetch(source, clamp(pixel + offset, ivec2(0), textureSize(source, 0) - 1), 0));
}

vec4 WithGlow(vec4 color) {
#ifdef GLOW
    vec3 glow = textureLod(glowMap, screenUv, 0.0).rgb * glowTint.rgb;
    color.rgb = glow + color.rgb * (1.0 - glow);
#endif
    return color;
}

void main() {
    const float LeastContrast = 0.025;
    const float MaxSpan = 6.0;

    // The brightness at the four corners of the pixel, each the mean of the four pixels round it.
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(source, pixel, 0);
    float c = Brightness(middle);
    float w = BrightnessAt(pixel, ivec2(-1, 0)), e = BrightnessAt(pixel, ivec2(1, 0));
    float s = BrightnessAt(pixel, ivec2(0, -1)), n = BrightnessAt(pixel, ivec2(0, 1));
    float sw = BrightnessAt(pixel, ivec2(-1, -1)), se = BrightnessAt(pixel, ivec2(1, -1));
    float nw = BrightnessAt(pixel, ivec2(-1, 1)), ne = BrightnessAt(pixel, ivec2(1, 1));
    vec4 corners = 0.25 * vec4(sw + s + w + c, s + se + c + e, w + c + nw + n, c + e + n + ne);
    float darkest = min(min(corners.x, corners.y), min(corners.z, corners.w));
    float brightest = max(max(corners.x, corners.y), max(corners.z, corners.w));
    if (brightest - darkest < LeastContrast) {
        fragmentColor = WithGlow(middle);
        return;
    }

    vec2 along = vec2(corners.z + corners.w - corners.x - corners.y, corners.x + corners.z - corners.y - corners.w);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.12 * (brightest - darkest)), -MaxSpan, MaxSpan);

    vec4 narrow = 0.5 * (At(along / 6.0) + At(-along / 6.0));
    vec4 wide = 0.5 * narrow + 0.25 * (At(along / 2.0) + At(-along / 2.0));
    float brightness = Brightness(wide);
    fragmentColor = WithGlow(brightness < darkest || brightness > brightest ? narrow : wide);
}
#endif
