#pragma once

#include "content/kit/Painter.h"
#include "engine/canvas/text/Font.h"

namespace plinth::content::modelhouse {

/// Lines of text painted into pictures: signs, screens and banners.
class Lettering {
public:
    enum class Weight { Regular, Bold };

    /// The fonts that ship with the viewer, found beside the running program.
    Lettering();

    /// In pixels.
    float Width(std::string_view text, float pixelsPerEm, Weight weight = Weight::Regular) const;
    /// Paints one line into a picture of `size` pixels, with its baseline starting at `pen`, in pixels from the
    /// bottom left.
    void Draw(Painter& painter, IVec2 size, std::string_view text, Vec2 pen, float pixelsPerEm, const Paint& paint,
              Weight weight = Weight::Regular) const;
    /// Centred on `middle`, in pixels from the bottom left, which is half way up its capitals.
    void DrawCentred(Painter& painter, IVec2 size, std::string_view text, Vec2 middle, float pixelsPerEm,
                     const Paint& paint, Weight weight = Weight::Regular) const;

private:
    const Font& Of(Weight weight) const { return weight == Weight::Bold ? bold : regular; }

    Font regular, bold;
};

}  // namespace plinth::content::modelhouse
