/*
 * Turns a screen size into a single scale factor by comparing it with a reference size.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

float CanvasScaler::FactorFor(Vec2 screenSize) const {
    if (constantPixelSize)
        return 1;

    const bool turned = !match && (screenSize.x > screenSize.y) != (referenceResolution.x > referenceResolution.y);
    const Vec2 ratio = (turned ? Vec2(screenSize.y, screenSize.x) : screenSize) / referenceResolution;
    // With the default reference, a 1920 by 1080 screen is turned, both ratios are 1 and so is the
    // factor. At 2160 by 1920 a match of 0.5 gives about 1.41, between the ratios 2 and 1.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void CanvasScaler::Describe(Fields& fields) {
    fields("constantPixelSize", constantPixelSize);
    fields("referenceResolution", referenceResolution);
    fields("match", match);
}

}  // namespace plinth::inline engine
