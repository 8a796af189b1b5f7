#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace plinth::inline engine {

/// A symbol of the icon font, as large as fits in the middle of its rectangle unless it is given a size.
class Icon final : public Graphic {
public:
    Icon() : Graphic(false, colors::Black) {}

    void Describe(Fields& fields) override;

private:
    void Build(CanvasMesh& mesh, const Rect& rect) override;

    std::string icon;
    std::optional<float> size;
};

/// Adds the icon called `name`, `size` wide and high. Nothing for an empty name.
void AddIcon(CanvasMesh& mesh, const std::string& name, Vec2 center, float size, Color color);

}  // namespace plinth::inline engine
