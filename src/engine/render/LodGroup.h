#pragma once

#include "engine/render/Renderer.h"

namespace plinth::inline engine {

struct View;

/// Shows one of several versions of a model, by its size on screen. While the group is disabled, all are shown.
class LodGroup : public Component {
public:
    static constexpr int Automatic = -1;

    struct Level {
        void Describe(Fields& fields);

        /// The level is shown while the model is at least this share of the picture's height.
        float screenHeight = 0;
        std::vector<Ref<Renderer>> renderers;
    };

    /// The level for a view; the number of levels when the model is too small for any.
    std::size_t LevelFor(const View& view, float bias);
    /// Called by the renderer for each camera.
    void ShowLevelFor(const View& view, float bias);

    void Describe(Fields& fields) override;

    /// The most detailed first.
    std::vector<Level> levels;
    /// One beyond the last level means the last.
    int forcedLevel = Automatic;
    /// The level that casts the shadow whichever is forced, so that forcing another leaves the shadow map as it is.
    int forcedShadowLevel = Automatic;

private:
    void OnEnable() override;
    void OnDisable() override;

    Bounds Measure() const;
    static void SetAll(const Level& level, bool value);
    static void Set(const Level& level, bool Renderer::*flag, bool value);

    /// In the object's own space.
    std::optional<Bounds> bounds;
};

}  // namespace plinth::inline engine
