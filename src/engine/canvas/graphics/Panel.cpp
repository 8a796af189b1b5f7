/*
 * Draws a box in layers, later ones on top: the shadow, the face with its optional gradient, then
 * the border. All are boxes with the same corners, so their outlines match.
 */
#include "engine/canvas/graphics/Panel.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {
namespace {

// Light comes from above, so by default a shadow drops by this share of its spread.
constexpr float ShadowDrop = 0.25f;

}  // namespace

void Read(const FieldValue& from, Corners& value) {
    const auto radii = from.As<Vec4>();
    value = {radii.x, radii.y, radii.z, radii.w};
}

float Panel::Opacity() const {
    return blur > 0 || FillAmount() < 1 ? 0 : std::min(GetColor().a, gradient.value_or(GetColor()).a) * tint.a;
}

// A spread of 20 drops the shadow by 5 unless an offset is given. Its alpha is multiplied by the
// face's, so a panel that fades out takes its shadow along.
void Panel::AddShadow(CanvasMesh& mesh, const Rect& rect) const {
    const Vec2 offset = shadowOffset.value_or(Vec2(0, -shadow * ShadowDrop));
    mesh.AddBox({rect.min + offset, rect.max + offset},
                {.color = shadowColor.WithAlpha(shadowColor.a * GetColor().a), .corners = corners, .blur = shadow});
}

void Panel::Build(CanvasMesh& mesh, const Rect& rect) {
    if (shadow > 0)
        AddShadow(mesh, rect);

    // Remembers where the face starts, so that the gradient leaves the shadow's vertices alone.
    const std::size_t first = mesh.vertices.size();
    mesh.AddBox(rect, {.color = gradient ? colors::White : GetColor(), .corners = corners, .blur = blur});
    if (gradient) {
        for (CanvasVertex& vertex : std::span(mesh.vertices).subspan(first)) {
            // The share of y grows upwards, so it is reversed to put the main colour at the top
            // and the gradient's at the bottom.
            const Vec2 share = (Vec2(vertex.position) - rect.min) / rect.Size();
            vertex.color = Lerp(GetColor(), *gradient, sideways ? share.x : 1 - share.y);
        }
    }

    if (border > 0)
        mesh.AddBox(rect, {borderColor, corners, border});
}

void Panel::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("radius", corners);
    fields("gradient", gradient);
    fields("sideways", sideways);
    fields("blur", blur);
    fields("border", border);
    fields("borderColor", borderColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
    fields("shadowOffset", shadowOffset);
}

}  // namespace plinth::inline engine
