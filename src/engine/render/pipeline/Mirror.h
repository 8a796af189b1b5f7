#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/DrawList.h"

namespace plinth::inline engine {

/// The view of a camera's mirror image behind `plane`. A true mirror image turns left into right, which no rotation
/// does, so this view sees it flipped from side to side: read its picture at x = 1 - x.
View MirroredView(const View& view, const Plane& plane);

/// `view`'s projection with its near plane replaced by `clip`, so that only what lies on the side that the normal
/// points to is drawn; the frustum's other sides stay. The eye must lie on the other side, and the plane must cross the
/// frustum; otherwise there is nothing to draw, and the result is null.
std::optional<Mat4> ObliqueViewProjection(const View& view, const Plane& clip);

/// The rectangle round the part of `bounds` in front of the eye, on the screen from -1 to 1 and cut to it; null where
/// none of it shows.
std::optional<Rect> ScreenRectOf(const Mat4& viewProjection, const Bounds& bounds);

/// Joins rectangles two at a time, those that joined cover the least more, until at most `most` remain.
void JoinRects(std::vector<Rect>& rects, std::size_t most);

/// The frustum of `viewProjection` narrowed to `part` of the screen, from -1 to 1: its sides pass through the part's
/// edges.
Frustum FrustumThrough(const Mat4& viewProjection, const Rect& part);

/// A run of a sub-mesh's triangles that lie close together, as the order in which a mesh is built keeps them.
struct TrianglePiece {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// In the mesh's space.
    Bounds bounds;
};

/// The pieces of the triangles that `item` draws, in order, when they are many and do not bend; otherwise none.
std::span<const TrianglePiece> PiecesOf(const DrawItem& item);
/// Adds to `rects` those on the screen, as `ScreenRectOf` gives them, round a few pieces of the triangles that `item`
/// draws where they are the whole of a mesh that does not bend, and otherwise round `item`.
void AddScreenRects(const Mat4& viewProjection, const DrawItem& item, std::vector<Rect>& rects);

/// Calls `add` with an item for each run of `item`'s triangles that holds a piece whose bounds in the world `canShow`
/// accepts, and with the whole of `item` when it has no pieces and `canShow` accepts its bounds.
template <class CanShow, class Add>
void ForEachShownRun(const DrawItem& item, const CanShow& canShow, const Add& add) {
    const std::span<const TrianglePiece> pieces = PiecesOf(item);
    if (pieces.empty()) {
        if (canShow(item.bounds))
            add(item);
        return;
    }

    const Mat4 meshToWorld = item.entry->pose->MeshToWorld();
    DrawItem run = item;
    run.indexCount = 0;
    for (const TrianglePiece& piece : pieces) {
        if (!canShow(piece.bounds.Transformed(meshToWorld))) {
            if (run.indexCount > 0)
                add(run);
            run.indexCount = 0;
            continue;
        }
        if (run.indexCount == 0)
            run.firstIndex = piece.firstIndex;
        run.indexCount += piece.indexCount;
    }
    if (run.indexCount > 0)
        add(run);
}

}  // namespace plinth::inline engine
