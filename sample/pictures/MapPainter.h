#pragma once

#include "engine/assets/Image.h"
#include "sample/model/Plan.h"

namespace plinth::sample {

/// Fills outlines, with smooth edges, into an image that shows `area`. It works by scan lines, in place, because maps
/// have thousands of outlines and millions of pixels.
class MapPainter {
public:
    MapPainter(Image& image, const Rect& area);

    /// Blends by the colour's alpha. A one-channel image takes its red.
    void Fill(const Outline& outline, Color color);

private:
    struct Crossing {
        float x;
        int winding;
    };

    std::vector<std::vector<Crossing>> Crossings(const Outline& pixels, int firstRow, int endRow) const;
    void AddSpans(std::vector<Crossing>& crossings);
    void AddStep(float x, float amount);
    void BlendRow(int y, Color color);

    Image& image;
    Rect area;
    /// How the coverage of the current row changes from each pixel to the next, and where it does so at all.
    std::vector<float> steps;
    int firstStep = 0;
    int lastStep = 0;
};

}  // namespace plinth::sample
