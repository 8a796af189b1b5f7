/*
 * Lays out text in stages, each cached until its input changes. Shaped turns the text into glyphs
 * at full size; Fit finds the scale, the truncation and the line breaks for the present rectangle;
 * Build then places the glyphs from those. Reshape drops both caches, the mesh and the layout,
 * while a new rectangle size just repeats the fitting. Shaped lengths are at full size, so they
 * have to be multiplied by the fitted scale before use in the rectangle.
 */
#include "engine/canvas/graphics/Text.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasWork.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/system/Utf8.h"

namespace plinth::inline engine {
namespace {

constexpr int AutoSizeSteps = 8;
// In ems from the baseline.
constexpr float StrikeHeight = 0.33f, UnderlineHeight = -0.18f, RuleThickness = 0.06f;

// `height` is the middle of the rule: at size 100 a strike runs from 30 to 36 above the baseline.
void AddRule(CanvasMesh& mesh, Vec2 pen, float length, float size, float height, Color color) {
    const Vec2 start = pen + Vec2(0, (height - RuleThickness / 2) * size);
    mesh.AddBox(Rect::FromSize(start, {length, RuleThickness * size}), {color});
}

}  // namespace

void Text::SetText(std::string_view value) {
    if (text == value)
        return;
    text = value;
    Reshape();
}

// The fitted text is derived from the shaped one, so they must be dropped together. The layout is
// told too, as the measured size may differ now.
void Text::Reshape() {
    shaped.reset();
    fitted.reset();
    InvalidateMesh();
    Transform().InvalidateLayout();
}

// With `autoSize` the text is shaped at its largest size, so trying smaller ones needs line breaks
// but no new shaping.
const ShapedText& Text::Shaped() {
    if (!shaped) {
        const SpanStyle style{.size = ShapedSize(), .bold = bold};
        shaped.emplace(rich ? ParseRichText(text, style) : std::vector{TextSpan{DecodeUtf8(text), style}}, lineHeight);
        ++Service<CanvasWork>().shapings;
    }
    return *shaped;
}

// The height of wrapped text depends on the present width, so the width has to be settled first.
// Text that can wrap, truncate or shrink gives up its width down to the padding; its preferred
// length is still that at full size.
LayoutSize Text::Measure(CanvasAxis axis) {
    const bool wraps = axis == AxisY && wrap;
    const float width = wraps ? Transform().Width() - padding.Total().x : Infinity;
    const float length = Shaped().Break(width).size[axis] + padding.Total()[axis];
    const bool yields = axis == AxisX && (wrap || ellipsis || autoSize);
    return {.min = yields ? padding.Total().x : length, .preferred = length};
}

// Halves the range between the smallest and the full scale, keeping `low` at a scale that fits.
// Sizes from 20 to 40 start at 0.5 to 1, and eight steps narrow that to about 0.002. If nothing
// tried fits, the smallest scale is returned although the text overflows.
float Text::LargestScaleWithin(Vec2 room) {
    const auto fits = [&](float scale) {
        // Instead of scaling the text, the room is enlarged: 300 wide at scale 0.5 breaks like 600
        // at full size. A scale that would split a word is refused.
        const TextBlock block = Shaped().Break(wrap ? room.x / scale : Infinity);
        return !block.splitsWord && block.size.x * scale <= room.x && block.size.y * scale <= room.y;
    };
    if (!autoSize || fits(1))
        return 1;

    float low = Clamp01(autoSize->x / autoSize->y), high = 1;
    for (int step = 0; step < AutoSizeSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

const Text::Fitted& Text::Fit() {
    const Vec2 room = Transform().Size() - padding.Total();
    if (fitted && fitted->room == room)
        return *fitted;

    // The scale comes first, because truncating and breaking both divide the room by it.
    fitted = Fitted{room, LargestScaleWithin(room)};
    if (ellipsis)
        fitted->truncated = Shaped().Truncated(room / fitted->scale, wrap);
    const ShapedText& shown = ellipsis ? *fitted->truncated : Shaped();
    fitted->block = shown.Break(wrap ? room.x / fitted->scale : Infinity);
    return *fitted;
}

// The room left over is shared out by the alignment: with 300 of room, 100 of text and a share of
// 0.5, the text starts 100 in.
Rect Text::ShownRect() {
    const Fitted& fit = Fit();
    const Vec2 extent = fit.block.size * fit.scale;
    return Rect::FromSize(padding.Shrink(Transform().LocalRect()).min + (fit.room - extent) * ShareOf(alignment),
                          extent);
}

Vec2 Text::PenFor(const TextLine& line) {
    // ShownRect runs Fit, so it must come before `fitted` is read; CaretX and CharacterAt rely on
    // the same order.
    const Rect shown = ShownRect();
    // Shorter lines are aligned within the widest one, and the baseline is measured down from the
    // top.
    const float spare = shown.Width() - line.width * fitted->scale;
    return {shown.min.x + spare * ShareOf(alignment).x, shown.max.y - line.baseline * fitted->scale};
}

// Adds up the advances of the glyphs before the character; an index past the end gives the right
// end of the text.
float Text::CaretX(std::size_t characterIndex) {
    float x = ShownRect().min.x;
    for (const ShapedGlyph& glyph : Shaped().Glyphs())
        if (glyph.characterIndex < characterIndex)
            x += glyph.advance * fitted->scale;
    return x;
}

std::size_t Text::CharacterAt(float x) {
    float pen = ShownRect().min.x;
    for (const ShapedGlyph& glyph : Shaped().Glyphs()) {
        const float advance = glyph.advance * fitted->scale;
        // The middle of a glyph decides: for one that starts at 100 with an advance of 20, an x
        // below 110 means before it, and anything further goes on to the next.
        if (x < pen + advance / 2)
            return glyph.characterIndex;
        pen += advance;
    }
    // Beyond the last glyph the answer is the number of characters, not of bytes, so a caret can
    // stand at the end.
    return DecodeUtf8(PlainText()).size();
}

void Text::AddGlyphs(CanvasMesh& mesh, const GlyphStyle& style, bool ownColors) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const Fitted& fit = Fit();
    // The lines' ranges count glyphs of the text that was broken, so they must be applied to the
    // truncated text if there is one.
    const std::span<const ShapedGlyph> glyphs = (fit.truncated ? *fit.truncated : Shaped()).Glyphs();
    for (const TextLine& line : fit.block.lines) {
        Vec2 pen = PenFor(line);
        for (const ShapedGlyph& glyph : glyphs.subspan(line.begin, line.end - line.begin)) {
            GlyphStyle look = style;
            // A span's own colour is multiplied by the style's alpha, so coloured words fade with
            // the rest.
            if (ownColors && glyph.style.color)
                look.color = glyph.style.color->WithAlpha(glyph.style.color->a * style.color.a);

            const float em = glyph.style.size * fit.scale, advance = glyph.advance * fit.scale;
            mesh.AddGlyph(atlas.Find(glyph.Face(), glyph.id), pen + glyph.offset * fit.scale, em, look);
            // Rules are added glyph by glyph, as long as the advance, so those of neighbours meet
            // in one line.
            if (glyph.style.strike)
                AddRule(mesh, pen, advance, em, StrikeHeight, look.color);
            if (glyph.style.underline)
                AddRule(mesh, pen, advance, em, UnderlineHeight, look.color);
            pen.x += advance;
        }
    }
}

// Outline and glow go first in a pass of their own; otherwise the outline of one letter would
// cover the letter before it. That pass ignores the spans' colours.
void Text::Build(CanvasMesh& mesh, const Rect&) {
    if (outline > 0 || glow > 0)
        AddGlyphs(mesh, {outlineColor.WithAlpha(outlineColor.a * GetColor().a), outline, glow}, false);
    AddGlyphs(mesh, {GetColor()}, true);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("size", size);
    fields("autoSize", autoSize);
    fields("bold", bold);
    fields("rich", rich);
    fields("wrap", wrap);
    fields("ellipsis", ellipsis);
    fields("lineHeight", lineHeight);
    fields("align", alignment);
    fields("padding", padding);
    fields("outline", outline);
    fields("glow", glow);
    fields("outlineColor", outlineColor);
}

}  // namespace plinth::inline engine
