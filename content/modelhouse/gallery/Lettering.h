#pragma once

#include "content/kit/Painter.h"
#include "engine/canvas/text/Font.h"

namespace plinth::content::modelhouse {

/// Lines of text painted into pictures: signs, screens and banners.
class Lettering {
public:
    /// `Icons` draws the icon font's symbols, each written as its name, such as "arrow_forward".
    enum class Face { Regular, Bold, Icons };

    /// The fonts that ship with the viewer, found beside the running program.
    Lettering();

    /// In pixels.
    float Width(std::string_view text, float pixelsPerEm, Face face = Face::Regular) const;
    /// Paints one line into a picture of `size` pixels, with its baseline starting at `pen`, in pixels from the
    /// bottom left.
    void Draw(Painter& painter, IVec2 size, std::string_view text, Vec2 pen, float pixelsPerEm, const Paint& paint,
              Face face = Face::Regular) const;
    /// Centred on `middle`, in pixels from the bottom left, which is half way up its capitals.
    void DrawCentred(Painter& painter, IVec2 size, std::string_view text, Vec2 middle, float pixelsPerEm,
                     const Paint& paint, Face face = Face::Regular) const;

private:
    const Font& Of(Face face) const { return face == Face::Bold ? bold : face == Face::Icons ? icons : regular; }

    Font regular, bold, icons;
};

}  // namespace plinth::content::modelhouse
