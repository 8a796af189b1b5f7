/*
 * Keeps the distance fields of glyphs in one texture and makes each on first use. Find looks in
 * the map, and on a miss has Allocate reserve a place and Write copy the pixels there. Places fill
 * shelves from left to right, each as high as its tallest glyph.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/Engine.h"
#include "engine/canvas/text/DistanceField.h"

namespace plinth::inline engine {
namespace {

// Icons are shown larger than any text, and have more sharp corners to keep.
constexpr float TextPixelsPerEm = 56, IconPixelsPerEm = 96;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture(Image(Width, FirstHeight, PixelFormat::R8), Sampling::Flat()) {}

AtlasGlyph GlyphAtlas::Find(Typeface face, GlyphId glyph) {
    // The face takes the low 8 bits: glyph 5 in bold is 5 * 256 + 1 = 1281.
    const std::uint32_t key = glyph << 8 | std::uint32_t(face);
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;

    const float pixelsPerEm = face == Typeface::Icons ? IconPixelsPerEm : TextPixelsPerEm;
    const DistanceField field = DistanceField::Of(Service<Fonts>()[face].Outline(glyph, pixelsPerEm));
    // A glyph without an outline, such as a space, is remembered as empty.
    if (field.pixels.empty())
        return glyphs[key] = {};

    // This may clear the map, so the new entry has to be added afterwards.
    const IVec2 corner = Allocate(field.size);
    Write(field, corner);

    // Half a texel is left off all round, so that filtering never reaches a neighbour.
    const Vec2 size = Vec2(field.size) - 1.f;
    return glyphs[key] = {Rect::FromSize(Vec2(corner) + 0.5f, size),
                          Rect::FromSize((Vec2(field.origin) + 0.5f) / pixelsPerEm, size / pixelsPerEm)};
}

IVec2 GlyphAtlas::Allocate(IVec2 size) {
    if (cursor.x + size.x > Width)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};

    if (cursor.y + size.y > MaxHeight) {
        glyphs.clear();
        cursor = {};
        shelfHeight = 0;
        // Rectangles handed out earlier no longer hold; the new number shows that.
        ++generation;
    }

    if (cursor.y + size.y > texture.Height()) {
        Image larger(Width, texture.Height() * 2, PixelFormat::R8);
        // The width stays the same, so the old rows keep their places and known glyphs remain
        // valid.
        std::ranges::copy(texture.Pixels().Bytes(), larger.Bytes().begin());
        texture.SetPixels(std::move(larger));
    }

    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

void GlyphAtlas::Write(const DistanceField& field, IVec2 corner) {
    Image& image = texture.EditRows(corner.y, field.size.y);
    for (int y = 0; y < field.size.y; ++y)
        std::copy_n(&field.pixels[y * field.size.x], field.size.x, &image.Row(corner.y + y)[corner.x]);
}

}  // namespace plinth::inline engine
