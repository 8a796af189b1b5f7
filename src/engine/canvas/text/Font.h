#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace plinth::inline engine {

using GlyphId = std::uint32_t;

/// A glyph as the shaper chose it. Lengths are in ems.
struct FontGlyph {
    GlyphId id = 0;
    /// The index of the first character that it stands for.
    std::uint32_t character = 0;
    float advance = 0;
    Vec2 offset;
};

/// A straight piece of a glyph's outline.
struct OutlineSegment {
    Vec2 from, to;
};

/// One font file: its shaping rules and its outlines.
class Font {
public:
    static constexpr GlyphId MissingGlyph = 0;

    /// Throws when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    std::vector<FontGlyph> Shape(std::u32string_view characters) const;
    /// Closed loops in pixels, y up, with the pen at the origin.
    std::vector<OutlineSegment> Outline(GlyphId glyph, float pixelsPerEm) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace plinth::inline engine
