#pragma once

#include "content/kit/Noise.h"
#include "engine/assets/Image.h"
#include "engine/math/Shapes.h"

#include <functional>

namespace plinth::content {

/// A colour for each point of a picture: a plain `Color`, or any function from `Vec2` to one.
struct Paint : std::function<Color(Vec2)> {
    using function::function;
    Paint(Color color) : function([color](Vec2) { return color; }) {}
};

Paint LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
Paint RadialGradient(Vec2 center, float radius, Color inner, Color outer);
/// Blotches between two colours.
Paint Mottled(Noise noise, Color low, Color high);

/// Paints a texture with anti-aliased shapes, each blended over what is there.
///
/// Coordinates are texture coordinates, (0, 0) at the bottom left to (1, 1), so the resolution can be changed freely.
class Painter {
public:
    /// With `Repeat`, what leaves one side comes in at the other. Transparent pixels keep the background's hue, which
    /// filtering blends into the edges of shapes: give a leaf a transparent green background, not `colors::Clear`.
    Painter(IVec2 size, const Paint& background, ImageWrap wrap = ImageWrap::Clamp);

    Painter& Fill(const Paint& paint);
    Painter& Rectangle(Rect area, const Paint& paint, float cornerRadius = 0);
    /// A border of `width` just inside `area`.
    Painter& Frame(Rect area, float width, const Paint& paint, float cornerRadius = 0);
    Painter& Circle(Vec2 center, float radius, const Paint& paint);
    Painter& Ring(Vec2 center, float radius, float width, const Paint& paint);
    /// Turned counter-clockwise by `degrees`.
    Painter& Ellipse(Vec2 center, Vec2 radii, const Paint& paint, float degrees = 0);
    /// A line through the points, with round ends and joints.
    Painter& Line(const std::vector<Vec2>& points, float width, const Paint& paint);
    Painter& Polygon(const std::vector<Vec2>& outline, const Paint& paint);
    /// Any shape within `area`, given by the distance to its edge, negative inside.
    Painter& Draw(Rect area, const std::function<float(Vec2)>& distanceAt, const Paint& paint);
    /// Replaces every pixel by what `filter` makes of it.
    Painter& Filter(const std::function<Color(Vec2 point, Color color)>& filter);

    /// `R8` keeps the red channel.
    Image ToImage(PixelFormat format = PixelFormat::RGBA8) const;

private:
    Vec2 CenterOf(int x, int y) const { return (Vec2(x, y) + 0.5f) / Vec2(size); }

    IVec2 size;
    ImageWrap wrap;
    std::vector<Color> pixels;
};

}  // namespace plinth::content
