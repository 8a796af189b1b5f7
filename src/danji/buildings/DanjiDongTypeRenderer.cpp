/*
 * Draws a slightly smaller copy of a building's mesh, with the sides moved inwards and the top
 * lowered by `Padding`. `GenerateMeshFromData` replaces an earlier copy, while `overlap` outlives
 * it and decides whether the new one is visible.
 */
#include "danji/buildings/DanjiDongTypeRenderer.h"

#include "engine/scene/SceneObject.h"
#include "framework/util/DanjiLayer.h"

#include <unordered_map>

namespace plinth::danji {
namespace {

/// The vertices that stand above each other.
struct Column {
    float top = -Infinity;
    /// The sum of the normals of the walls that reach its top.
    Vec3 outwards{0};
};

std::vector<Vec3> PulledInwards(const Mesh& mesh, float distance) {
    std::vector<Vec3> points = mesh.Positions();
    std::unordered_map<Vec3, Column, Vec3Hash> columns;
    const auto columnOf = [&](Vec3 point) -> Column& { return columns[WithY(point, 0)]; };

    for (Vec3 point : points)
        columnOf(point).top = std::max(columnOf(point).top, point.y);

    for (std::size_t i = 0; i < mesh.Normals().size(); ++i) {
        // Only upright walls that reach the column's top give it a direction. At a corner with
        // normals along x and z the sum points diagonally, about (0.71, 0, 0.71) once normalised,
        // and all vertices of the column move together.
        if (Column& column = columnOf(points[i]); mesh.Normals()[i].y == 0 && Approximately(points[i].y, column.top))
            column.outwards += Normalized(mesh.Normals()[i]);
    }

    for (Vec3& point : points)
        point -= Normalized(columnOf(point).outwards) * distance;
    return points;
}

}  // namespace

void DanjiDongTypeRenderer::GenerateMeshFromData(const Mesh& dongMesh, MaterialPtr material) {
    End();
    const auto mesh = std::make_shared<Mesh>(PulledInwards(dongMesh, Padding), dongMesh.Triangles());
    renderer = Object().AddComponent<MeshRenderer>(mesh, std::move(material));
    renderer->SetEnabled(!overlap);

    const float top = mesh->LocalBounds().max.y;
    Object().SetLocalPosition({});
    // With a top of 50 and a `Padding` of 0.5, say, the scale is 0.99 and the top comes down to
    // 49.5. A mesh no higher than `Padding` keeps its height, as the scale would be zero or
    // negative.
    Object().SetLocalScale({1, top > Padding ? 1 - Padding / top : 1, 1});
}

void DanjiDongTypeRenderer::End() {
    DestroyImmediate(Ref<Component>(renderer));
}

void DanjiDongTypeRenderer::Select() {
    Object().SetLayer(DanjiLayer::DanjiHo);
}

void DanjiDongTypeRenderer::Unselect() {
    Object().SetLayer(DanjiLayer::DanjiDong);
}

void DanjiDongTypeRenderer::SetOverlap(bool value) {
    overlap = value;
    if (renderer)
        renderer->SetEnabled(!overlap);
}

}  // namespace plinth::danji
