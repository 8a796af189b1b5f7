#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/DrawList.h"

namespace plinth::inline engine {

/// Finds what there is to draw, and what of it a view holds.
class SceneSurvey {
public:
    /// A drawable with its answer for this frame.
    struct Placed {
        Drawable* drawable;
        Drawable::Placement placement;
    };

    /// Asks every drawable for its place; once a frame.
    void PlaceDrawables();
    /// Lists the renderers that can be drawn, with the levels of detail that suit `view`.
    void Gather(const View& view, float lodBias);
    /// Fills `visible` and `list` with what is in `view` on `layers`, and measures what is in it on `measuredLayers`.
    void Cull(const View& view, LayerMask layers, LayerMask measuredLayers);

    std::vector<SceneEntry> entries;
    std::vector<const SceneEntry*> visible;
    /// Not yet sorted.
    DrawList list;
    /// Nothing that is depth-tested is nearer than this, and nothing lies lower than that.
    float nearestDepth = 0;
    float lowestHeight = 0;

private:
    std::vector<Placed> drawables;
};

}  // namespace plinth::inline engine
