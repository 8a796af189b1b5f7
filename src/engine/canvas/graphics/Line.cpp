/*
 * Builds a stroke from one rounded segment per pair of neighbouring points, cutting neighbours
 * apart where they meet so that no spot is painted twice.
 */
#include "engine/canvas/graphics/Line.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {
namespace {

/// Leaves a segment its own side of the bisector: where two overlapped, a translucent line would show beads.
void CutAtJoin(CanvasMesh& segment, Vec2 farEnd, Vec2 join, Vec2 beyond) {
    // Both directions start at the join, so their difference is the normal of the bisector and
    // points to this segment's side. If the line folds straight back on itself, the difference is
    // zero and nothing is cut.
    const Vec2 normal = Normalized(farEnd - join) - Normalized(beyond - join);
    if (Length(normal) > VectorTolerance)
        segment.KeepSide(join, normal);
}

}  // namespace

void Line::Build(CanvasMesh& mesh, const Rect&) {
    // KeepSide cuts a whole mesh, so a segment is trimmed on its own before it joins the others.
    CanvasMesh piece;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A point that isn't finite leaves a gap in the line, as both segments that touch it are
        // skipped.
        if (!IsFinite(points[i] - points[i - 1]))
            continue;

        piece.vertices.clear();
        piece.AddSegment(points[i - 1], points[i], thickness, GetColor());
        if (i > 1)
            CutAtJoin(piece, points[i], points[i - 1], points[i - 2]);
        if (i + 1 < points.size())
            CutAtJoin(piece, points[i - 1], points[i], points[i + 1]);
        mesh.vertices.insert(mesh.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    }
}

void Line::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("points", points);
    fields("thickness", thickness);
}

}  // namespace plinth::inline engine
