/*
 * Rasterises an outline row by row. Fill converts it to pixels, Crossings finds where its edges
 * meet four sample lines in each row, and AddSpans turns these into changes of coverage in
 * `steps`. BlendRow then sums the changes from left to right and blends the colour in by the
 * result. All rows share `steps`, so each one must leave it at zero for the next.
 */
#include "sample/pictures/MapPainter.h"

namespace plinth::sample {
namespace {

constexpr int LinesPerRow = 4;

}  // namespace

// AddStep can write at x = width and at the pixel after it, hence two entries more than the image
// has columns.
MapPainter::MapPainter(Image& image, const Rect& area) : image(image), area(area), steps(image.Width() + 2) {}

void MapPainter::Fill(const Outline& outline, Color color) {
    if (!Around(outline).Intersects(area))
        return;

    Outline pixels;
    for (Vec2 point : outline)
        pixels.push_back((point - area.min) / area.Size() * Vec2(image.Size()));
    const Rect box = Around(pixels);
    const int firstRow = std::max(0, FloorToInt(box.min.y));
    const int endRow = std::clamp(CeilToInt(box.max.y), firstRow, std::max(firstRow, image.Height()));

    auto lines = Crossings(pixels, firstRow, endRow);
    for (int y = firstRow; y < endRow; ++y) {
        // An empty range to begin with: a row without crossings leaves firstStep above lastStep,
        // and BlendRow does nothing.
        firstStep = image.Width();
        lastStep = 0;
        for (int line = 0; line < LinesPerRow; ++line)
            AddSpans(lines[(y - firstRow) * LinesPerRow + line]);
        BlendRow(y, color);
    }
}

std::vector<std::vector<MapPainter::Crossing>> MapPainter::Crossings(const Outline& pixels, int firstRow,
                                                                     int endRow) const {
    std::vector<std::vector<Crossing>> lines((endRow - firstRow) * LinesPerRow);
    // The first sample line whose middle is at or above y. Edges that meet at a point share this
    // limit, so a line through the point is not counted for both halves of a rising edge, and a
    // level edge gets no lines, which keeps InverseLerp from dividing by zero.
    const auto lineAbove = [&](float y) {
        return std::clamp(CeilToInt((y - firstRow) * LinesPerRow - 0.5f), 0, int(lines.size()));
    };

    // Starting from the last point closes the outline.
    Vec2 from = pixels.back();
    for (Vec2 to : pixels) {
        const int end = lineAbove(std::max(from.y, to.y));
        for (int line = lineAbove(std::min(from.y, to.y)); line < end; ++line) {
            const float y = firstRow + (line + 0.5f) / LinesPerRow;
            lines[line].push_back({Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)), to.y > from.y ? 1 : -1});
        }
        from = to;
    }
    return lines;
}

void MapPainter::AddSpans(std::vector<Crossing>& crossings) {
    std::ranges::sort(crossings, {}, &Crossing::x);
    int winding = 0;
    for (const Crossing& crossing : crossings) {
        // Only a change between zero and non-zero winding makes a step, so parts where an outline
        // overlaps itself in the same direction are covered once.
        const bool wasInside = winding != 0;
        winding += crossing.winding;
        if (wasInside != (winding != 0))
            AddStep(crossing.x, (wasInside ? -1.f : 1.f) / LinesPerRow);
    }
}

void MapPainter::AddStep(float x, float amount) {
    x = Clamp(x, 0, image.Width());
    const int pixel = int(x);
    // The change is split by where x falls in the pixel: at 5.25, pixel 5 gets 0.75 of it and
    // pixel 6 the rest, so the sum is complete from pixel 6 on.
    steps[pixel] += amount * (1 - (x - pixel));
    steps[pixel + 1] += amount * (x - pixel);
    firstStep = std::min(firstStep, pixel);
    lastStep = std::max(lastStep, pixel + 1);
}

void MapPainter::BlendRow(int y, Color color) {
    const float target[] = {color.r * 255, color.g * 255, color.b * 255, 255};
    const int channels = image.Channels();
    std::uint8_t* row = image.Row(y).data();

    float coverage = 0;
    for (int x = firstStep; x <= lastStep; ++x) {
        // Reading an entry also clears it. The loop therefore runs on past the right edge of the
        // image, where nothing is drawn.
        coverage += std::exchange(steps[x], 0);
        const float alpha = Clamp01(coverage) * color.a;
        if (alpha == 0 || x >= image.Width())
            continue;
        for (int channel = 0; channel < channels; ++channel) {
            std::uint8_t& value = row[x * channels + channel];
            value = std::uint8_t(std::lrint(value + (target[channel] - value) * alpha));
        }
    }
}

}  // namespace plinth::sample
