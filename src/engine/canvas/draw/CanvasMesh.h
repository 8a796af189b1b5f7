#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <array>
#include <memory>
#include <vector>

namespace plinth::inline engine {

class Texture;
struct AtlasGlyph;

/// What the canvas shader makes of a quad.
enum class Paint { Flat, Box, Picture, Glyph };

/// A corner of a quad. One shader draws shapes, glyphs and pictures, so they all go into the same call.
struct CanvasVertex {
    Vec3 position;
    Color color;
    Vec2 uv;
    /// The place relative to the middle of the rounded box that the quad is cut to.
    Vec2 point;
    Vec2 halfSize;
    float radius = 0;
    /// Of a box: the width of its rim, or 0 to fill it. Of a glyph: how much to thicken it, in texels.
    float stroke = 0;
    float blur = 0;
    float paint = 0;
};

/// The radii of a box's corners.
struct Corners {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    static Corners All(float radius) { return {radius, radius, radius, radius}; }
    bool operator==(const Corners&) const = default;
};

/// A rounded box to draw.
struct BoxStyle {
    Color color;
    Corners corners;
    /// The width of its rim, or 0 to fill it.
    float stroke = 0;
    float blur = 0;
};

/// How a glyph is drawn. Lengths are in ems.
struct GlyphStyle {
    Color color;
    float thicken = 0;
    float blur = 0;
};

/// The quads of one graphic, in its rectangle's coordinates.
struct CanvasMesh {
    /// Four to a quad.
    std::vector<CanvasVertex> vertices;
    /// What its pictures show.
    std::shared_ptr<Texture> texture;

    void AddBox(const Rect& rect, const BoxStyle& style);
    /// A stroke with round ends.
    void AddSegment(Vec2 from, Vec2 to, float thickness, Color color);
    void AddPicture(const Rect& rect, const Rect& uv, Color color, float radius = 0);
    void AddGlyph(const AtlasGlyph& glyph, Vec2 pen, float size, const GlyphStyle& style);

    /// Cuts away what lies behind the line through `point` that faces `normal`.
    void KeepSide(Vec2 point, Vec2 normal);
    /// Cuts away all but a sector, which runs clockwise from `startDegrees`; 0 is straight up.
    void KeepSector(Vec2 center, float startDegrees, float sweepDegrees);
};

}  // namespace plinth::inline engine
