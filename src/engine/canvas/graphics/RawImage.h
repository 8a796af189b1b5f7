#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace plinth::inline engine {

/// Stretches part of a texture, such as a camera's target, over its rectangle. Shows nothing without one.
class RawImage final : public Graphic {
public:
    RawImage() : Graphic(true) {}

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(const std::shared_ptr<Texture>& value) { Change(texture, value); }

    void Describe(Fields& fields) override;

private:
    void Build(CanvasMesh& mesh, const Rect& rect) override;

    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    float radius = 0;
};

}  // namespace plinth::inline engine
