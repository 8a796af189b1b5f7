#include "engine/canvas/graphics/Line.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

void Line::Build(CanvasMesh& mesh, const Rect&) {
    for (std::size_t i = 1; i < points.size(); ++i)
        if (IsFinite(points[i] - points[i - 1]))
            mesh.AddSegment(points[i - 1], points[i], thickness, GetColor());
}

void Line::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("points", points);
    fields("thickness", thickness);
}

}  // namespace plinth::inline engine
