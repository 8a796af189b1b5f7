#pragma once

#include "engine/canvas/text/Fonts.h"
#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace plinth::inline engine {

struct DistanceField;

/// Where a glyph's distance field is, and where it goes. Both are empty for a glyph without ink.
struct AtlasGlyph {
    /// In texels, so that it stays right when the atlas grows.
    Rect texels;
    /// In ems from the pen.
    Rect box;
};

/// One picture with the distance fields of all glyphs in use, each made when first asked for; an engine service.
class GlyphAtlas {
public:
    static constexpr int Width = 2048, FirstHeight = 512, MaxHeight = 4096;

    GlyphAtlas();

    AtlasGlyph Find(Typeface face, GlyphId glyph);
    /// Changes when the atlas ran full and started afresh, which voids every glyph found before.
    unsigned Generation() const { return generation; }
    Texture& GetTexture() { return texture; }

private:
    IVec2 Allocate(IVec2 size);
    void Write(const DistanceField& field, IVec2 corner);

    std::unordered_map<std::uint32_t, AtlasGlyph> glyphs;
    Texture texture;
    /// Glyphs are put side by side on shelves.
    IVec2 cursor;
    int shelfHeight = 0;
    unsigned generation = 0;
};

}  // namespace plinth::inline engine
