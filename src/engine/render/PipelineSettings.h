#pragma once

#include "engine/render/RenderFeature.h"

#include <array>
#include <memory>
#include <vector>

namespace plinth::inline engine {

class AssetSource;

/// The features that a camera draws with, in their order within each stage.
struct RendererData {
    static std::shared_ptr<RendererData> Load(AssetSource& source, const std::string& path);

    /// Null when no feature has that name, or it is not a `T`.
    template <class T = RenderFeature>
    T* Find(std::string_view name) const {
        for (const auto& feature : features) {
            if (feature->name == name)
                return dynamic_cast<T*>(feature.get());
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<RenderFeature>> features;
};

/// The sun's shadows, in a near and a far cascade that are fitted to what the camera sees.
struct ShadowSettings {
    void Describe(Fields& fields);

    bool enabled = true;
    /// Texels along the side of each cascade.
    int resolution = 1536;
    /// How far shadows reach beyond the nearest ground in view.
    float distance = 700;
    /// The share of that depth which the near cascade takes. With 0 there is one cascade, sampled once for each
    /// pixel: enough for a view from afar, where a texel is no larger than a pixel.
    float split = 0.35f;
};

enum class AntiAliasing { None, Fxaa, Msaa };
constexpr auto EnumNames(AntiAliasing) {
    return std::array{"None", "Fxaa", "Msaa"};
}

/// How frames are drawn. Assign one to `RenderSystem::pipeline` to switch.
struct PipelineSettings {
    static std::shared_ptr<PipelineSettings> Load(AssetSource& source, const std::string& path);

    ShadowSettings shadows;
    AntiAliasing antiAliasing = AntiAliasing::Fxaa;
    /// On a software rasteriser, which shades every fragment that passes the depth test, a camera's solid things lay
    /// their depth first where they would cover the picture twice over. That pays where pixels are dear (lit floors
    /// under a mirror) and costs where triangles are many and cheap to shade (a whole complex from the air).
    bool layDepthFirst = true;
    /// Chosen by `Camera::rendererIndex`; an index beyond the list takes the first.
    std::vector<std::shared_ptr<RendererData>> renderers;
};

using PipelineSettingsPtr = std::shared_ptr<PipelineSettings>;
using RendererDataPtr = std::shared_ptr<RendererData>;

}  // namespace plinth::inline engine
