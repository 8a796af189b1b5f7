/*
 * Turns styled spans into one flat run of glyphs, measured in canvas units, and breaks that run
 * into lines for a given width. Shaping happens once, in the constructor; breaking only reads the
 * glyphs and can be repeated for other widths. Lines are index ranges into the glyphs, so they fit
 * only the text that made them. Truncating breaks the text first, then returns a shortened copy.
 */
#include "engine/canvas/text/ShapedText.h"

#include "engine/Engine.h"

namespace plinth::inline engine {
namespace {

// A rectangle that was sized to a text must hold it, whatever the rounding on the way.
constexpr float FitAllowance = 1.0001f;
// The fonts' own "²" is too small to read on a phone, so a digit is shrunk and raised by these shares instead.
constexpr float SuperscriptScale = 0.64f, SuperscriptRise = 0.34f;

bool AllowsBreakAfter(char32_t character) {
    return std::u32string_view(U" /·-\u200B").find(character) != std::u32string_view::npos;
}

}  // namespace

ShapedText::ShapedText(std::span<const TextSpan> spans, float lineHeight) : lineHeight(lineHeight) {
    std::uint32_t index = 0;
    for (const TextSpan& span : spans) {
        Append(span, index);
        index += span.characters.size();
    }
}

void ShapedText::Append(const TextSpan& span, std::uint32_t firstIndex) {
    const Font& font = Service<Fonts>()[span.style.bold ? Typeface::Bold : Typeface::Regular];
    for (FontGlyph glyph : font.Shape(span.characters)) {
        // Taken before the glyph may be replaced below, since a substitute is shaped from a string
        // of its own and its place there is always the first. Characters that are skipped still
        // count.
        const std::uint32_t index = firstIndex + glyph.character;
        char32_t character = span.characters[glyph.character];
        if (character == '\t')
            character = ' ';
        if (character < ' ' && character != '\n')
            continue;

        if (glyph.id == Font::MissingGlyph)
            glyph = font.Shape(character <= ' ' ? U" " : U"□").front();

        SpanStyle style = span.style;
        if (character == U'²') {
            glyph = font.Shape(U"2").front();
            // The offset is later multiplied by the shrunk size, hence the division: at size 100
            // the digit has size 64 and rises 0.34 / 0.64 * 64 = 34.
            glyph.offset.y = SuperscriptRise / SuperscriptScale;
            style.size *= SuperscriptScale;
        }
        glyphs.push_back({glyph.id, character, index, glyph.advance * style.size, glyph.offset * style.size, style});
    }
}

// With glyphs 10 wide and a width of 35, "ab cd" overflows at "c" (40). The line returned is "ab",
// 20 wide, and begin already points at "c", because it moved when the space was passed.
TextLine ShapedText::TakeLine(std::size_t& begin, float width, bool& splitsWord) const {
    TextLine line{begin, begin};
    TextLine atLastBreak = line;
    float pen = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        if (glyph.character == '\n') {
            begin = i + 1;
            return line;
        }

        pen += glyph.advance;
        // A line takes at least one visible glyph however narrow the width is; otherwise begin
        // might not move and Break would not end.
        if (!glyph.IsSpace() && pen > width * FitAllowance && line.end > line.begin) {
            if (atLastBreak.end > atLastBreak.begin)
                return atLastBreak;
            splitsWord = true;
            begin = i;
            return line;
        }

        // Comes before the break test, so a hyphen or slash stays on its line while a space is
        // left out of it.
        if (!glyph.IsSpace())
            line = {line.begin, i + 1, pen};
        if (AllowsBreakAfter(glyph.character)) {
            atLastBreak = line;
            begin = i + 1;
        }
    }

    // Spaces at the very end count: a caret stands behind them, and they part a text from its neighbour in a row.
    begin = glyphs.size();
    return pen <= width * FitAllowance ? TextLine{line.begin, begin, pen} : line;
}

float ShapedText::LargestSize(const TextLine& line) const {
    // An empty line gets its height from the newline that ends it, or from the last glyph if it
    // follows a final newline. There must be at least one glyph.
    float size = glyphs[std::min(line.begin, glyphs.size() - 1)].style.size;
    for (std::size_t i = line.begin; i < line.end; ++i)
        size = std::max(size, glyphs[i].style.size);
    return size;
}

TextBlock ShapedText::Break(float width) const {
    TextBlock block;
    for (std::size_t next = 0; next < glyphs.size();)
        block.lines.push_back(TakeLine(next, width, block.splitsWord));
    if (!glyphs.empty() && glyphs.back().character == '\n')
        block.lines.push_back({glyphs.size(), glyphs.size()});

    for (TextLine& line : block.lines) {
        const float size = LargestSize(line);
        // For two lines of size 100 and a line height of 1.5, the first baseline is at 92 and its
        // bottom at 116; a gap of 34 and an ascent of 92 put the next at 242, which is 150 further
        // down.
        const float gap = &line == &block.lines.front() ? 0 : (lineHeight - Ascent - Descent) * size;
        line.baseline = block.size.y + gap + Ascent * size;
        block.size = {std::max(block.size.x, line.width), line.baseline + Descent * size};
    }
    return block;
}

ShapedText ShapedText::Truncated(Vec2 room, bool wrap) const {
    const TextBlock block = Break(wrap ? room.x : Infinity);
    room *= FitAllowance;
    // Finds the first line that is too wide or whose successor would end below the room. The first
    // line's own height is not tested, so one line remains in any case.
    const auto last = std::ranges::find_if(block.lines, [&](const TextLine& line) {
        const TextLine* next = &line == &block.lines.back() ? nullptr : &line + 1;
        return line.width > room.x || (next && next->baseline + Descent * LargestSize(*next) > room.y);
    });
    if (last == block.lines.end())
        return *this;

    const TextSpan ellipsisSpan{U"…", glyphs[std::max(last->end, last->begin + 1) - 1].style};
    const ShapedGlyph ellipsis = ShapedText({&ellipsisSpan, 1}, lineHeight).glyphs.front();
    std::size_t end = last->begin;
    // Fills the line again from its start with the ellipsis already counted, and may run past the
    // old end into a word that had wrapped. In a room of 100 with an ellipsis of 20, eight glyphs
    // of 10 stay.
    for (float pen = ellipsis.advance; end < glyphs.size() && glyphs[end].character != '\n'; ++end)
        if ((pen += glyphs[end].advance) > room.x)
            break;
    while (end > last->begin && glyphs[end - 1].IsSpace())
        --end;

    ShapedText cut = *this;
    cut.glyphs.resize(end);
    cut.glyphs.push_back(ellipsis);
    return cut;
}

}  // namespace plinth::inline engine
