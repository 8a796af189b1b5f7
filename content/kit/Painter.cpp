/*
 * Paints shapes by asking, for each pixel centre, how far it lies from the shape's edge. The shape
 * methods each supply a signed distance and a bounding area, which Draw turns into coverage and
 * blends through Over; the background and Fill go through Filter instead. Both change `pixels` in
 * place, so later calls cover earlier ones until ToImage copies the result out.
 */
#include "content/kit/Painter.h"

namespace plinth::content {

namespace {

// The share of `top` in the mixed hue is its part of the combined alpha: half-transparent over
// half-transparent gives alpha 0.75 and a share of 2/3. If both are fully transparent, that share
// would be 0/0, so `below` is returned with its hue intact.
Color Over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    return alpha > 0 ? Lerp(below, top, top.a / alpha).WithAlpha(alpha) : below;
}

// Measures to the area shrunk by the corner radius, then subtracts the radius, which rounds the
// corners. When the radius is half the side of a square, the shrunk area is a point and the
// outline a circle, as Circle and Ring rely on.
float DistanceToRect(Vec2 point, Rect area, float cornerRadius) {
    const Vec2 beyond = glm::abs(point - area.Center()) - area.Size() / 2.f + cornerRadius;
    return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
}

float DistanceToLine(Vec2 point, std::span<const Vec2> line) {
    float nearest = Infinity;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 along = line[i + 1] - line[i];
        // A repeated point makes a segment without length, which would divide zero by zero.
        const float share = along == Vec2(0) ? 0 : Dot(point - line[i], along) / SqrLength(along);
        nearest = std::min(nearest, Distance(point, Lerp(line[i], line[i + 1], share)));
    }
    return nearest;
}

bool Encloses(std::span<const Vec2> closedLine, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i + 1 < closedLine.size(); ++i) {
        const Vec2 a = closedLine[i], b = closedLine[i + 1];
        // Comparing with > at both ends counts a vertex level with the point once, and skips
        // horizontal segments, which have no y range to interpolate over.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y)))
            inside = !inside;
    }
    return inside;
}

Rect Around(const std::vector<Vec2>& points, float margin) {
    Rect area{points.at(0), points.at(0)};
    for (Vec2 point : points)
        area = {glm::min(area.min, point - margin), glm::max(area.max, point + margin)};
    return area;
}

}  // namespace

Paint LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    return [=](Vec2 point) { return Lerp(fromColor, toColor, Dot(point - from, to - from) / SqrLength(to - from)); };
}

Paint RadialGradient(Vec2 center, float radius, Color inner, Color outer) {
    return [=](Vec2 point) { return Lerp(inner, outer, Distance(point, center) / radius); };
}

Paint Mottled(Noise noise, Color low, Color high) {
    return [=](Vec2 point) { return Lerp(low, high, noise(point)); };
}

Painter::Painter(IVec2 size, const Paint& background, ImageWrap wrap)
    : size(size), wrap(wrap), pixels(std::size_t(size.x) * size.y) {
    Filter([&](Vec2 point, Color) { return background(point); });
}

Painter& Painter::Fill(const Paint& paint) {
    return Filter([&](Vec2 point, Color below) { return Over(paint(point), below); });
}

Painter& Painter::Rectangle(Rect area, const Paint& paint, float cornerRadius) {
    return Draw(
        area, [&](Vec2 point) { return DistanceToRect(point, area, cornerRadius); }, paint);
}

Painter& Painter::Frame(Rect area, float width, const Paint& paint, float cornerRadius) {
    const auto distanceAt = [&](Vec2 point) {
        // Folds the distance about the middle of the border: for width 0.1, distances 0 and -0.1
        // both become 0, and -0.05 stays -0.05.
        return std::abs(DistanceToRect(point, area, cornerRadius) + width / 2) - width / 2;
    };
    return Draw(area, distanceAt, paint);
}

Painter& Painter::Circle(Vec2 center, float radius, const Paint& paint) {
    return Rectangle(Around({center}, radius), paint, radius);
}

Painter& Painter::Ring(Vec2 center, float radius, float width, const Paint& paint) {
    return Frame(Around({center}, radius), width, paint, radius);
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii, const Paint& paint, float degrees) {
    const Vec2 along(std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)), across(-along.y, along.x);
    const auto distanceAt = [&](Vec2 point) {
        // An estimate that is exact at the edge, which is where it matters.
        const Vec2 unit = Vec2(Dot(point - center, along), Dot(point - center, across)) / radii;
        return unit == Vec2(0) ? -Infinity : Length(unit) * (Length(unit) - 1) / Length(unit / radii);
    };
    return Draw(Around({center}, std::max(radii.x, radii.y)), distanceAt, paint);
}

Painter& Painter::Line(const std::vector<Vec2>& points, float width, const Paint& paint) {
    return Draw(
        Around(points, width / 2), [&](Vec2 point) { return DistanceToLine(point, points) - width / 2; }, paint);
}

Painter& Painter::Polygon(const std::vector<Vec2>& outline, const Paint& paint) {
    std::vector<Vec2> closed = outline;
    // Both helpers look only at consecutive points, so the first is repeated to give them the
    // closing side.
    closed.push_back(outline.at(0));

    const auto distanceAt = [&](Vec2 point) {
        return DistanceToLine(point, closed) * (Encloses(closed, point) ? -1.f : 1.f);
    };
    return Draw(Around(outline, 0), distanceAt, paint);
}

Painter& Painter::Draw(Rect area, const std::function<float(Vec2)>& distanceAt, const Paint& paint) {
    // The box reaches past the area because the soft edge extends half a pixel outside the shape.
    IVec2 first = IVec2(glm::floor(area.min * Vec2(size))) - 1, last = IVec2(glm::ceil(area.max * Vec2(size)));
    if (wrap == ImageWrap::Clamp) {
        first = glm::max(first, 0);
        last = glm::min(last, size - 1);
    }

    const auto pixelsPerUnit = float(std::max(size.x, size.y));
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            // Coverage falls from 1 to 0 across one pixel, with 0.5 on the edge itself. At 256
            // pixels, a distance of 0.001 gives about 0.24.
            const float coverage = Clamp01(0.5f - distanceAt(CenterOf(x, y)) * pixelsPerUnit);
            if (coverage == 0)
                continue;

            // Only the storage index wraps, so x = -1 lands in the last column while distance and
            // paint still see the unwrapped point.
            const IVec2 inside = (IVec2(x, y) % size + size) % size;
            const Color color = paint(CenterOf(x, y));
            Color& pixel = pixels[inside.y * size.x + inside.x];
            pixel = Over(color.WithAlpha(color.a * coverage), pixel);
        }
    return *this;
}

Painter& Painter::Filter(const std::function<Color(Vec2, Color)>& filter) {
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels[y * size.x + x] = filter(CenterOf(x, y), pixels[y * size.x + x]);
    return *this;
}

Image Painter::ToImage(PixelFormat format) const {
    Image image(size.x, size.y, format);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.SetPixel(x, y, pixels[y * size.x + x]);
    return image;
}

}  // namespace plinth::content
