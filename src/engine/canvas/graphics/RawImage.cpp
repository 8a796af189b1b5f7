/*
 * Draws the `uv` part of a texture across the whole rectangle, rounded by `radius`; without a
 * texture the mesh stays empty.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

namespace plinth::inline engine {

void RawImage::Build(CanvasMesh& mesh, const Rect& rect) {
    mesh.texture = texture;
    if (texture)
        mesh.AddPicture(rect, uv, GetColor(), radius);
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("uv", uv);
    fields("radius", radius);
}

}  // namespace plinth::inline engine
