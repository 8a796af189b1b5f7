#include "engine/canvas/text/DistanceField.h"

namespace plinth::inline engine {
namespace {

constexpr float Reach = DistanceField::Spread;

/// Collects squared distances and windings. Coordinates are such that pixel centres are whole numbers.
class Grid {
public:
    explicit Grid(IVec2 size) : size(size), squares(size.x * size.y, Reach * Reach), turns(size.x * size.y) {}

    /// Visits only the pixels within the spread of the segment, which is what makes a glyph take microseconds.
    void Measure(Vec2 from, Vec2 to) {
        const IVec2 first = glm::max(IVec2(glm::ceil(glm::min(from, to) - Reach)), 0);
        const IVec2 last = glm::min(IVec2(glm::max(from, to) + Reach), size - 1);
        const Vec2 along = to - from;
        const Vec2 share = along / std::max(SqrLength(along), VectorTolerance);
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &squares[y * size.x];
            const float dy = float(y) - from.y;
            for (int x = first.x; x <= last.x; ++x) {
                const float dx = float(x) - from.x;
                const float t = Clamp01(dx * share.x + dy * share.y);
                const float offX = dx - t * along.x, offY = dy - t * along.y;
                row[x] = std::min(row[x], offX * offX + offY * offY);
            }
        }
    }

    /// Notes where the segment crosses each row, and in which direction.
    void Cross(Vec2 from, Vec2 to) {
        const auto [low, high] = std::minmax(from.y, to.y);
        for (int y = int(std::ceil(low)); float(y) < high; ++y) {
            const float x = Lerp(from.x, to.x, (float(y) - from.y) / (to.y - from.y));
            turns[y * size.x + int(x) + 1] += to.y > from.y ? 1 : -1;
        }
    }

    std::vector<std::uint8_t> Encode() const {
        std::vector<std::uint8_t> pixels(squares.size());
        int winding = 0;  // Loops are closed, so it is back at 0 by the end of each row.
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            winding += turns[i];
            const float distance = std::sqrt(squares[i]) * (127.5f / Reach);
            pixels[i] = std::uint8_t(128 + (winding != 0 ? distance : -distance));
        }
        return pixels;
    }

private:
    IVec2 size;
    std::vector<float> squares;
    std::vector<int> turns;
};

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineSegment> outline) {
    if (outline.empty())
        return {};

    Vec2 min(Infinity), max(-Infinity);
    for (const OutlineSegment& segment : outline) {
        min = glm::min(min, segment.from);
        max = glm::max(max, segment.from);
    }
    const IVec2 origin = IVec2(glm::floor(min)) - Spread;
    const IVec2 size = IVec2(glm::ceil(max)) + Spread - origin;

    Grid grid(size);
    const Vec2 firstCentre = Vec2(origin) + 0.5f;
    for (const auto& [from, to] : outline) {
        grid.Measure(from - firstCentre, to - firstCentre);
        grid.Cross(from - firstCentre, to - firstCentre);
    }
    return {origin, size, grid.Encode()};
}

}  // namespace plinth::inline engine
