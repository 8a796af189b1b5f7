/*
 * Draws a sprite in one of three ways: as an icon if it has no texture, as nine stretched pieces
 * if it has slices, or else as one picture fitted to the rectangle. Setting a sprite drops the
 * mesh and, with `nativeSize`, also resizes the rectangle to the texture.
 */
#include "engine/canvas/graphics/ImageView.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Icon.h"
#include "engine/render/Texture.h"

namespace plinth::inline engine {
namespace {

const Rect WholeTexture{{0, 0}, {1, 1}};

Rect ScaledAboutCenter(const Rect& rect, Vec2 factor) {
    const Vec2 half = rect.Size() * factor / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

void ImageView::SetSprite(Sprite value) {
    sprite = std::move(value);
    InvalidateMesh();
    if (nativeSize)
        SetNativeSize();
}

void ImageView::SetNativeSize() {
    if (sprite.texture)
        Transform().SetSize(sprite.texture->Size());
}

// Slices win over `fit` and `radius`, which matter just for the fitted picture. A sprite with
// neither texture nor icon draws nothing, since AddIcon ignores an empty name.
void ImageView::Build(CanvasMesh& mesh, const Rect& rect) {
    const Color color = GetColor() * sprite.color;
    mesh.texture = sprite.texture;
    if (!sprite.texture)
        AddIcon(mesh, sprite.icon, rect.Center(), std::min(rect.Width(), rect.Height()), color);
    else if (sprite.slices.Total() != Vec2(0))
        AddSlices(mesh, rect, color);
    else
        AddFitted(mesh, rect, color);
}

void ImageView::AddSlices(CanvasMesh& mesh, const Rect& rect, Color color) const {
    const Vec2 texels = sprite.texture->Size();
    const Rect middle = sprite.slices.Shrink({Vec2(0), texels});
    // In a rectangle too small for them, the edges shrink together.
    const Vec2 scale = glm::min(rect.Size() / glm::max(sprite.slices.Total(), 1.f), 1.f);
    const Vec2 places[] = {rect.min, rect.min + middle.min * scale, rect.max - (texels - middle.max) * scale, rect.max};
    const Vec2 uvs[] = {Vec2(0), middle.min / texels, middle.max / texels, Vec2(1)};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Four cuts bound three cells per axis, so x + 1 and y + 1 stay within the arrays.
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            mesh.AddPicture(cell(places), cell(uvs), color);
        }
    }
}

// Contain shrinks the area, Cover shrinks the part of the texture. A square texture of 100 in a
// rectangle of 200 by 100 has scale (2, 1): Contain draws a centred area of 100 by 100, Cover
// fills the rectangle with the middle half of the texture's height.
void ImageView::AddFitted(CanvasMesh& mesh, const Rect& rect, Color color) const {
    const Vec2 scale = rect.Size() / Vec2(sprite.texture->Size());
    const Rect area = fit == ImageFit::Contain ? ScaledAboutCenter(rect, std::min(scale.x, scale.y) / scale) : rect;
    const Vec2 shown = fit == ImageFit::Cover ? scale / std::max(scale.x, scale.y) : Vec2(1);
    mesh.AddPicture(area, ScaledAboutCenter(WholeTexture, shown), color, radius);
}

void ImageView::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fit", fit);
    fields("radius", radius);
    fields("nativeSize", nativeSize);
}

// Described fields are written directly, without SetSprite, so the native size has to be applied
// here.
void ImageView::OnFieldsSet() {
    Graphic::OnFieldsSet();
    if (nativeSize)
        SetNativeSize();
}

}  // namespace plinth::inline engine
