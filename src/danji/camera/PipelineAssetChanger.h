#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/async/TaskScope.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace plinth::inline engine {
class Volume;
struct PipelineSettings;
struct RendererData;
struct VolumeProfile;
}  // namespace plinth::inline engine

namespace plinth::danji {

/// Switches the pipeline's settings and the post-processing with the view, within what the device can afford.
class PipelineAssetChanger final : public Component {
public:
    /// The scene's one; empty outside the complex scene. A second one destroys its own object.
    static Ref<PipelineAssetChanger> Instance();

    /// Applies the quality tier, and starts with the settings of the complex view.
    void Init();
    /// Chooses between the post-processing inside a unit and that of every other view.
    void ChangeProfile(bool isWindowView);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);
    void OnChangeCameraState();
    void OnLeavingUnit();
    void Use(const std::shared_ptr<PipelineSettings>& pipeline);
    Task<> ReleaseUnusedPrograms(std::uint64_t switchedInFrame);

    std::shared_ptr<PipelineSettings> complexPipeline, buildingPipeline, windowPipeline;
    std::shared_ptr<VolumeProfile> complexProfile, unitProfile;
    Ref<Volume> globalVolume;
    /// The frame in which the view's flight began with another pipeline.
    std::optional<std::uint64_t> switchedInFrame;
    TaskHandle releasing;
};

}  // namespace plinth::danji
