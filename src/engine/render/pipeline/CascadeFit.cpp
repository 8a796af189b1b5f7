/*
 * Bounds the part of a view that shadows must cover and chooses the square of light space for it.
 * VisibleSlab finds that part's box, and FitCascade keeps the current square or makes a new one
 * round the wanted area. Neither keeps state: the caller passes the last square back in.
 */
#include "engine/render/pipeline/CascadeFit.h"

#include "engine/render/View.h"

namespace plinth::inline engine {
namespace {

// Shaders leave a cascade this share of its side before its edge.
constexpr float Border = 0.02f;
// Room to move in before a new fit, and the waste at which one is due all the same.
constexpr float Slack = 1.15f;
constexpr float MaxWaste = 1.7f;
constexpr float SizesPerDoubling = 4;
constexpr float SmallestSide = 4;

}  // namespace

std::optional<Bounds> VisibleSlab(const View& view, Vec2 depths, Vec2 heights, const Mat4& toSpace) {
    std::optional<Bounds> bounds;
    const auto addEdge = [&](Vec3 low, Vec3 high) {
        if (low.y > high.y)
            std::swap(low, high);
        // Clipping a convex shape between two level planes leaves corners only on its old edges,
        // so the twelve edges suffice for the box.
        if (low.y > heights.y || high.y < heights.x)
            return;

        const bool level = low.y == high.y;
        for (const float t :
             {InverseLerp(low.y, high.y, heights.x), level ? 1 : InverseLerp(low.y, high.y, heights.y)}) {
            const Vec3 point = MultiplyPoint(toSpace, Lerp(low, high, t));
            if (!bounds)
                bounds = {point, point};
            bounds->Encapsulate(point);
        }
    };

    const auto near = view.Corners(depths.x);
    const auto far = view.Corners(depths.y);
    for (std::size_t i = 0; i < near.size(); ++i) {
        const std::size_t next = (i + 1) % near.size();
        addEdge(near[i], far[i]);
        addEdge(near[i], near[next]);
        addEdge(far[i], far[next]);
    }
    return bounds;
}

Rect FitCascade(const Rect& current, const Rect& wanted, int resolution) {
    // The floor keeps the logarithm finite and the texel above zero when `wanted` is empty.
    const float needed = std::max({wanted.Width(), wanted.Height(), SmallestSide});
    const Vec2 border = current.Size() * Border;
    const Rect usable{current.min + border, current.max - border};
    if (usable.Contains(wanted.min) && usable.Contains(wanted.max) && current.Width() > 0 &&
        current.Width() < needed * MaxWaste)
        return current;

    // Sizes go up in quarter doublings: 10 needed becomes 11.5, whose log2 of 3.52 rounds up to
    // 3.75, a side of 13.45. That is at most 1.37 times the need, well under MaxWaste, so a new
    // fit is not at once due again.
    const float side = std::exp2(std::ceil(std::log2(needed * Slack) * SizesPerDoubling) / SizesPerDoubling);
    const float texel = side / float(resolution);
    return Rect::FromSize(glm::round((wanted.Center() - side / 2) / texel) * texel, Vec2(side));
}

}  // namespace plinth::inline engine
