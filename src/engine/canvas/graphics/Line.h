#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace plinth::inline engine {

/// A smooth stroke through points of its object's own coordinates, with round ends and joins.
class Line final : public Graphic {
public:
    Line() : Graphic(false) {}

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value) { Change(points, value); }

    void Describe(Fields& fields) override;

private:
    void Build(CanvasMesh& mesh, const Rect& rect) override;

    std::vector<Vec2> points;
    float thickness = 4;
};

}  // namespace plinth::inline engine
