/*
 * Builds a graphic's quads for boxes, strokes, pictures and glyphs, and cuts finished quads along
 * a line or to a sector. The Add methods fill one vertex with the shape's parameters, and AddQuad
 * stamps it on four corners; round edges are left to the shader, which gets point, halfSize and
 * radius for them. The Keep methods clip the quads and leave those parameters alone, so they act
 * on what was added before them.
 */
#include "engine/canvas/draw/CanvasMesh.h"

#include "engine/canvas/text/DistanceField.h"
#include "engine/canvas/text/GlyphAtlas.h"

namespace plinth::inline engine {
namespace {

// A smooth edge fades out beyond the shape, so its quad has to be a little larger.
constexpr float EdgeMargin = 2;
// Square boxes get hard edges, so that neighbours meet without a seam; thinner ones than this could then vanish.
constexpr float ThinnestFlatBox = 4;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    // Bottom left, top left, top right, bottom right. QuadCovers in CanvasBatch counts on this
    // order.
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

void AddQuad(CanvasMesh& mesh, const Rect& area, Vec2 center, CanvasVertex vertex, const Rect& uv = {}) {
    const auto places = CornersOf(area), uvs = CornersOf(uv);
    for (int i = 0; i < 4; ++i) {
        vertex.position = Vec3(places[i], 0);
        vertex.point = places[i] - center;
        vertex.uv = uvs[i];
        mesh.vertices.push_back(vertex);
    }
}

CanvasVertex Between(CanvasVertex a, const CanvasVertex& b, float t) {
    // The shape's parameters are alike at the corners of one quad, so those of a are kept.
    a.position = Lerp(a.position, b.position, t);
    a.color = Lerp(a.color, b.color, t);
    a.uv = Lerp(a.uv, b.uv, t);
    a.point = Lerp(a.point, b.point, t);
    return a;
}

Vec2 ClockwiseNormal(float degrees) {
    // At 0 degrees this is (1, 0), the right side of a line going up; at 90 it is (0, -1), below a
    // line going right.
    return {std::cos(degrees * Deg2Rad), -std::sin(degrees * Deg2Rad)};
}

}  // namespace

void CanvasMesh::AddBox(const Rect& rect, const BoxStyle& style) {
    const float thickness = std::min(rect.Width(), rect.Height());
    if (!(thickness > 0) || style.color.a <= 0)
        return;

    const Vec2 center = rect.Center();
    CanvasVertex vertex{
        .color = style.color, .halfSize = rect.Size() / 2.f, .stroke = style.stroke, .blur = style.blur};
    if (style.corners == Corners() && style.stroke == 0 && style.blur == 0 && thickness >= ThinnestFlatBox)
        return AddQuad(*this, rect, center, vertex);

    vertex.paint = float(Paint::Box);
    // The margin is 2 from a thickness of 8 upwards and shrinks below that, to 1 at 4.
    const Vec2 reach = vertex.halfSize + style.blur + std::min(EdgeMargin, thickness / 4);
    const auto add = [&](Vec2 from, Vec2 to, float radius) {
        vertex.radius = Clamp(radius, 0, thickness / 2);
        AddQuad(*this, {center + from * reach, center + to * reach}, center, vertex);
    };
    if (style.corners == Corners::All(style.corners.topLeft))
        return add({-1, -1}, {1, 1}, style.corners.topLeft);

    // A vertex has room for one radius, so each quarter gets its own quad. They share the centre
    // and half size and so form one box.
    add({-1, 0}, {0, 1}, style.corners.topLeft);
    add({0, 0}, {1, 1}, style.corners.topRight);
    add({0, -1}, {1, 0}, style.corners.bottomRight);
    add({-1, -1}, {0, 0}, style.corners.bottomLeft);
}

void CanvasMesh::AddSegment(Vec2 from, Vec2 to, float thickness, Color color) {
    const std::size_t first = vertices.size();
    const float length = Distance(from, to), radius = thickness / 2;
    AddBox({Vec2(-radius), {length + radius, radius}}, {color, Corners::All(radius)});

    // The box was built along the x axis and is now turned into place, while point stays unturned,
    // so the rounding is still that of the straight box. From (0, 0) to (0, 10), the place (10, 1)
    // lands on (-1, 10). A zero length takes the x axis, which avoids a division by zero and
    // leaves a dot.
    const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
    for (CanvasVertex& vertex : std::span(vertices).subspan(first))
        vertex.position = Vec3(from + along * vertex.position.x + Vec2(-along.y, along.x) * vertex.position.y, 0);
}

void CanvasMesh::AddPicture(const Rect& rect, const Rect& uv, Color color, float radius) {
    const Vec2 halfSize = rect.Size() / 2.f;
    if (!(halfSize.x > 0 && halfSize.y > 0))
        return;

    // Without round corners the box is put out of the way, so that the slices of one picture join up.
    const CanvasVertex vertex{.color = color,
                              .halfSize = radius > 0 ? halfSize : halfSize * 2.f + EdgeMargin,
                              .radius = std::min({radius, halfSize.x, halfSize.y}),
                              .paint = float(Paint::Picture)};
    AddQuad(*this, rect, rect.Center(), vertex, uv);
}

void CanvasMesh::AddGlyph(const AtlasGlyph& glyph, Vec2 pen, float size, const GlyphStyle& style) {
    if (glyph.box.Width() <= 0)
        return;

    // The field ends a few texels from the outline; an effect that went further would show the quad's edge.
    constexpr float Limit = DistanceField::Spread - 2;
    // Styles are in ems but the field is in texels: a box 0.5 em wide over 20 texels has 40 to the
    // em, so thickening by 0.05 makes 2.
    const float texelsPerEm = glyph.texels.Width() / glyph.box.Width();
    const float thicken = std::min(style.thicken * texelsPerEm, Limit);
    const CanvasVertex vertex{.color = style.color,
                              .stroke = thicken,
                              .blur = std::min(style.blur * texelsPerEm, Limit + 1 - thicken),
                              .paint = float(Paint::Glyph)};
    AddQuad(*this, {pen + glyph.box.min * size, pen + glyph.box.max * size}, pen, vertex, glyph.texels);
}

void CanvasMesh::KeepSide(Vec2 point, Vec2 normal) {
    const std::vector<CanvasVertex> quads = std::exchange(vertices, {});
    std::vector<CanvasVertex> polygon;
    for (std::size_t quad = 0; quad < quads.size(); quad += 4) {
        // Cutting a quad leaves up to 5 corners: 3 become the quad (0, 1, 2, 2), and 5 become (0,
        // 1, 2, 3) and (0, 3, 4, 4). Fewer than 3 add nothing.
        polygon.clear();
        for (std::size_t i = 0; i < 4; ++i) {
            const CanvasVertex &a = quads[quad + i], &b = quads[quad + (i + 1) % 4];
            // Positive is the side to keep, and a corner right on the line is dropped. Sides of 3
            // and -1 put the new corner 0.75 of the way from a to b.
            const float sideA = Dot(Vec2(a.position) - point, normal), sideB = Dot(Vec2(b.position) - point, normal);
            if (sideA > 0)
                polygon.push_back(a);
            if ((sideA > 0) != (sideB > 0))
                polygon.push_back(Between(a, b, sideA / (sideA - sideB)));
        }

        // A fan of quads; a last triangle repeats a corner.
        for (std::size_t i = 1; i + 1 < polygon.size(); i += 2)
            vertices.insert(vertices.end(),
                            {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]});
    }
}

void CanvasMesh::KeepSector(Vec2 center, float startDegrees, float sweepDegrees) {
    constexpr float HalfTurn = 180;
    CanvasMesh secondHalf;
    // Two cuts can leave at most half a turn. A sweep of 270 from 0 is therefore joined from 180
    // to 270, in a copy taken before the cuts below, and 0 to 180 here.
    if (sweepDegrees > HalfTurn) {
        secondHalf.vertices = vertices;
        secondHalf.KeepSector(center, startDegrees + HalfTurn, sweepDegrees - HalfTurn);
    }

    KeepSide(center, ClockwiseNormal(startDegrees));
    if (sweepDegrees < HalfTurn)
        KeepSide(center, -ClockwiseNormal(startDegrees + sweepDegrees));
    vertices.insert(vertices.end(), secondHalf.vertices.begin(), secondHalf.vertices.end());
}

}  // namespace plinth::inline engine
