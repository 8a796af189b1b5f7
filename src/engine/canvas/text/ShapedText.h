#pragma once

#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/RichText.h"

#include <span>

namespace plinth::inline engine {

/// A glyph of a text. Lengths are in canvas units.
struct ShapedGlyph {
    GlyphId id = 0;
    /// The character that it stands for, and that character's place in the text without its markup.
    char32_t character = 0;
    std::uint32_t characterIndex = 0;
    float advance = 0;
    Vec2 offset;
    SpanStyle style;

    Typeface Face() const { return style.bold ? Typeface::Bold : Typeface::Regular; }
    bool IsSpace() const { return character == ' ' || character == '\n'; }
};

/// A line of a text: the glyphs from `begin` up to `end`, without the spaces at which it was broken.
struct TextLine {
    std::size_t begin = 0, end = 0;
    float width = 0;
    /// Down from the top of the text.
    float baseline = 0;
};

/// Lines, and the room that they take.
struct TextBlock {
    std::vector<TextLine> lines;
    Vec2 size;
    /// Whether a word was too long for a line and had to be cut.
    bool splitsWord = false;
};

/// A text turned into glyphs, ready to be broken into lines of any width.
class ShapedText {
public:
    /// The room that a single line takes above and below its baseline, in ems. Hangul sits in the middle of it.
    static constexpr float Ascent = 0.92f, Descent = 0.24f;

    ShapedText() = default;
    /// A character that the fonts lack shows as an empty box. `lineHeight` is from baseline to baseline, in ems.
    ShapedText(std::span<const TextSpan> spans, float lineHeight);

    std::span<const ShapedGlyph> Glyphs() const { return glyphs; }
    /// Breaks between words, and within one only where it is longer than a line.
    TextBlock Break(float width) const;
    /// The text cut to what fits into `room`, at least one line of it, with an ellipsis where something is left out.
    ShapedText Truncated(Vec2 room, bool wrap) const;

private:
    void Append(const TextSpan& span, std::uint32_t firstIndex);
    /// Fills a line from glyph `begin`, and moves that on to where the next one starts.
    TextLine TakeLine(std::size_t& begin, float width, bool& splitsWord) const;
    float LargestSize(const TextLine& line) const;

    std::vector<ShapedGlyph> glyphs;
    float lineHeight = 1;
};

}  // namespace plinth::inline engine
