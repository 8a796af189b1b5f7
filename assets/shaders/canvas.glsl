// Everything on a canvas: flat quads, rounded boxes, pictures and distance-field glyphs. See CanvasVertex.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexCoordinates;
layout(location = 3) in vec2 vertexHalfSize;
layout(location = 7) in vec4 vertexStyle;
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 color;
VARYING vec4 coordinates;  // uv, and the point in the box
flat VARYING vec2 halfSize;
flat VARYING vec4 style;  // radius, stroke, blur, paint
#ifdef MASKED
VARYING vec2 maskPoint;
#endif

#ifdef VERTEX
uniform mat4 _WorldToClip;
uniform mat4 _WorldToMask;

void main() {
    color = vertexColor;
    coordinates = vertexCoordinates;
    halfSize = vertexHalfSize;
    style = vertexStyle;
#ifdef MASKED
    maskPoint = (_WorldToMask * vec4(position, 1.0)).xy;
#endif
    gl_Position = _WorldToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Glyphs;
uniform sampler2D _Picture;
uniform vec4 _GlyphScale;  // the size of a texel, and the texels that the field's range stands for
uniform vec4 _MaskBox;     // half size, radius
uniform vec4 _MaskBounds;  // what the masks further out leave

out vec4 fragment;

const float Box = 1.0, Picture = 2.0, Glyph = 3.0;
// In pixels. Strokes about a pixel wide look washed out without it.
const float Embolden = 0.08;

float BoxDistance(vec2 point, vec2 extent, float radius) {
    vec2 q = abs(point) - extent + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// How many units of `point` one pixel spans.
float PixelSpan(vec2 point) {
    vec2 dx = dFdx(point), dy = dFdy(point);
    return sqrt(0.5 * (dot(dx, dx) + dot(dy, dy))) + 1e-9;
}

float Coverage(float outside, float span) {
    return clamp(0.5 - outside / span, 0.0, 1.0);
}

void main() {
    float radius = style.x, stroke = style.y, blur = style.z, paint = style.w;
    float span = PixelSpan(paint == Glyph ? coordinates.xy : coordinates.zw);
    vec4 result = color;

    if (paint >= Box) {
        float outside;
        if (paint == Glyph) {
            // Tiny glyphs would ask for more distance than the field holds, and show their quads.
            span = min(span, (0.5 * _GlyphScale.z - stroke) / (0.5 + Embolden));
            float field = textureLod(_Glyphs, coordinates.xy * _GlyphScale.xy, 0.0).r;
            outside = (0.5 - field) * _GlyphScale.z - stroke - Embolden * span;
        } else {
            outside = BoxDistance(coordinates.zw, halfSize, radius);
        }

        float coverage = Coverage(outside, max(span, 2.0 * blur));
        if (blur > 0.0)
            coverage *= coverage * (3.0 - 2.0 * coverage);
        if (paint == Box && stroke > 0.0)
            coverage -= Coverage(outside + stroke, span);
        result.a *= coverage;
    }

#ifdef PICTURE
    vec4 picture = texture(_Picture, coordinates.xy);
    if (paint == Picture)
        result *= picture;
#endif

#ifdef MASKED
    vec2 beyond = max(_MaskBounds.xy - maskPoint, maskPoint - _MaskBounds.zw);
    float masked = max(BoxDistance(maskPoint, _MaskBox.xy, _MaskBox.z), max(beyond.x, beyond.y));
    result.a *= Coverage(masked, PixelSpan(maskPoint));
#endif

    fragment = vec4(result.rgb * result.a, result.a);
}
#endif
