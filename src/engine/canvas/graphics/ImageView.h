#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Sprite.h"

namespace plinth::inline engine {

/// How a picture meets a rectangle of another shape: distorted, shown whole, or cropped to cover it.
enum class ImageFit { Stretch, Contain, Cover };
constexpr auto EnumNames(ImageFit) {
    return std::array{"stretch", "contain", "cover"};
}

/// Shows a sprite, or nothing without one.
class ImageView final : public Graphic {
public:
    ImageView() : Graphic(true) {}

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    /// Gives the rectangle the sprite's size in pixels. Nothing changes without a texture.
    void SetNativeSize();

    void Describe(Fields& fields) override;

private:
    void OnFieldsSet() override;
    void Build(CanvasMesh& mesh, const Rect& rect) override;
    void AddSlices(CanvasMesh& mesh, const Rect& rect, Color color) const;
    void AddFitted(CanvasMesh& mesh, const Rect& rect, Color color) const;

    Sprite sprite;
    ImageFit fit = ImageFit::Cover;
    float radius = 0;
    /// Keeps the rectangle at the size of each sprite it is given.
    bool nativeSize = false;
};

}  // namespace plinth::inline engine
