/*
 * Paints text as shapes described by their distance to an outline. A line is decoded from UTF-8
 * and shaped into glyphs, and each glyph's outline becomes a signed distance function for the
 * painter. Three units meet here: advances and offsets in ems, outlines and pens in pixels, and
 * the painter's coordinates in shares of the picture.
 */
#include "content/modelhouse/gallery/Lettering.h"

#include "engine/system/Files.h"
#include "engine/system/Utf8.h"

namespace plinth::content::modelhouse {
namespace {

// Capitals of these fonts stand about this share of an em high.
constexpr float CapitalHeight = 0.72f;

std::filesystem::path FontFile(const char* name) {
    return ShareDirectory() / "plinth/fonts" / name;
}

float DistanceToSegment(Vec2 point, const OutlineSegment& segment) {
    const Vec2 along = segment.to - segment.from;
    const float length = Dot(along, along);
    // `length` is the squared length, which is what the projection divides by. A segment of no
    // length takes share 0 and is measured as a point.
    const float share = length > 0 ? Clamp01(Dot(point - segment.from, along) / length) : 0;
    return Distance(point, segment.from + along * share);
}

/// Non-zero winding, as outlines of fonts are drawn.
bool Encloses(std::span<const OutlineSegment> outline, Vec2 point) {
    int winding = 0;
    for (const OutlineSegment& segment : outline) {
        // Counts a corner level with the point only once. For a point at y 5, the edge from 0 to 5
        // is skipped and the edge from 5 to 10 counts. Level edges are skipped too, so the
        // division below never meets zero.
        if ((segment.from.y <= point.y) == (segment.to.y <= point.y))
            continue;
        const float share = (point.y - segment.from.y) / (segment.to.y - segment.from.y);
        if (segment.from.x + share * (segment.to.x - segment.from.x) > point.x)
            winding += segment.to.y > segment.from.y ? 1 : -1;
    }
    return winding != 0;
}

}  // namespace

Lettering::Lettering()
    : regular(FontFile("NanumBarunGothic.ttf")),
      bold(FontFile("NanumBarunGothicBold.ttf")),
      icons(FontFile("MaterialIcons-Regular.ttf")) {}

float Lettering::Width(std::string_view text, float pixelsPerEm, Face face) const {
    float width = 0;
    for (const FontGlyph& glyph : Of(face).Shape(DecodeUtf8(text)))
        width += glyph.advance;
    return width * pixelsPerEm;
}

void Lettering::Draw(Painter& painter, IVec2 size, std::string_view text, Vec2 pen, float pixelsPerEm,
                     const Paint& paint, Face face) const {
    const Font& font = Of(face);
    const Vec2 pixels(size);
    const float pixelsPerUnit = std::max(pixels.x, pixels.y);
    for (const FontGlyph& glyph : font.Shape(DecodeUtf8(text))) {
        std::vector<OutlineSegment> outline = font.Outline(glyph.id, pixelsPerEm);
        const Vec2 origin = pen + glyph.offset * pixelsPerEm;
        // Moves on before the test for an empty outline, so that a space still takes up its width.
        pen.x += glyph.advance * pixelsPerEm;
        if (outline.empty())
            continue;

        Rect bounds{origin + outline[0].from, origin + outline[0].from};
        for (OutlineSegment& segment : outline) {
            segment.from += origin;
            segment.to += origin;
            bounds.min = glm::min(bounds.min, glm::min(segment.from, segment.to));
            bounds.max = glm::max(bounds.max, glm::max(segment.from, segment.to));
        }
        const auto distanceAt = [&](Vec2 at) {
            const Vec2 point = at * pixels;
            float nearest = Infinity;
            for (const OutlineSegment& segment : outline)
                nearest = std::min(nearest, DistanceToSegment(point, segment));
            // Negative inside the glyph. Distances are shares of the longer side: in a picture of
            // 1024 by 512, 8 pixels are 8 / 1024, whichever way they run.
            return (Encloses(outline, point) ? -nearest : nearest) / pixelsPerUnit;
        };
        painter.Draw({bounds.min / pixels, bounds.max / pixels}, distanceAt, paint);
    }
}

void Lettering::DrawCentred(Painter& painter, IVec2 size, std::string_view text, Vec2 middle, float pixelsPerEm,
                            const Paint& paint, Face face) const {
    // The pen is on the baseline, so it drops by half a capital's height: at 100 pixels per em, 36
    // pixels below `middle`.
    const Vec2 pen{middle.x - Width(text, pixelsPerEm, face) / 2, middle.y - CapitalHeight * pixelsPerEm / 2};
    Draw(painter, size, text, pen, pixelsPerEm, paint, face);
}

}  // namespace plinth::content::modelhouse
