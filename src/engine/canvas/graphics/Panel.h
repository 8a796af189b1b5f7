#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace plinth::inline engine {

/// One number for all, or [top left, top right, bottom right, bottom left].
void Read(const FieldValue& from, Corners& value);

/// A rounded box, with a border and a soft shadow if wanted. Its edges are smooth at any scale.
class Panel final : public Graphic {
public:
    Panel() : Graphic(true) {}

    void SetRadius(float radius) { Change(corners, Corners::All(radius)); }

    /// The least alpha of its face; 0 when it leaves part of its rectangle open, round corners aside.
    float Opacity() const;

    void Describe(Fields& fields) override;

private:
    void Build(CanvasMesh& mesh, const Rect& rect) override;
    void AddShadow(CanvasMesh& mesh, const Rect& rect) const;

    Corners corners;
    float blur = 0;
    /// The colour at the bottom, or at the right when `sideways`, if it differs.
    std::optional<Color> gradient;
    bool sideways = false;
    float border = 0;
    Color borderColor = colors::Black;
    /// How far the shadow spreads.
    float shadow = 0;
    Color shadowColor{0.04f, 0.07f, 0.12f, 0.14f};
    std::optional<Vec2> shadowOffset;
};

}  // namespace plinth::inline engine
