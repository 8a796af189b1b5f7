/*
 * Switches the render pipeline as the camera changes view, then releases graphics programs that
 * the new view does not use. One live instance listens to the camera's messages. The start of a
 * change picks the pipeline, a real switch notes its frame, and the end of the change starts a
 * delayed release that counts from that frame. `Init` fits the pipelines to the quality settings,
 * and leaving a unit has a message of its own.
 */
#include "danji/camera/PipelineAssetChanger.h"

#include "danji/core/Messages.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/render/PipelineSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Volume.h"
#include "engine/render/features/OcclusionFeature.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

constexpr const char* OcclusionName = "ScreenSpaceAmbientOcclusion";
// Back outside a unit, trees keep their detail this much farther away.
constexpr float OutsideLodBias = 4.5f;
// What the new view shows at first, as its cards' pictures, comes soon after it lands.
constexpr float ProgramsKeptSeconds = 2;

// Held as a `Ref`, so that it reads as null once the instance is destroyed and the next one
// created can take its place.
struct LiveChanger {
    Ref<PipelineAssetChanger> instance;
};

void SwitchFeatures(const RendererData& renderer, const PlinthQualitySetting& quality) {
    // One setting may drive two features, as an effect and its depth feature must go on and off
    // together. A renderer without a named feature is passed over, so one table serves all
    // pipelines.
    const std::pair<const char*, bool> switches[] = {
        {OcclusionName, quality.SSAO},
        {"SSAODepthFeature", quality.SSAO},
        {"ScreenSpaceReflections", quality.SSRR},
        {"ScreenSpaceLighting", quality.UPGENLight},
        {"OutlineFeature", quality.Outline},
        {"DepthFeature", quality.Outline},
    };
    for (const auto& [name, active] : switches)
        if (RenderFeature* feature = renderer.Find(name))
            feature->active = active;
}

void TuneIndoorOcclusion(OcclusionFeature& occlusion, bool preferES3) {
    occlusion.preciseNormals = !preferES3;
    occlusion.radius = preferES3 ? 0.5f : 5.75f;
    occlusion.sampleCount = preferES3 ? 4 : 10;
}

}  // namespace

Ref<PipelineAssetChanger> PipelineAssetChanger::Instance() {
    return Service<LiveChanger>().instance;
}

void PipelineAssetChanger::Init() {
    const PlinthQualitySetting& quality = Service<PlinthQualitySetting>();
    // Assigned directly and not through `Use`, so the first pipeline does not count as a switch
    // and no release follows from it.
    Service<RenderSystem>().pipeline = complexPipeline;

    // Changes the shared pipeline objects themselves, so later switches need not apply the quality
    // settings again.
    for (const PipelineSettingsPtr& pipeline : {complexPipeline, buildingPipeline, windowPipeline}) {
        pipeline->shadows.enabled = quality.Shadow;
        for (const RendererDataPtr& renderer : pipeline->renderers)
            SwitchFeatures(*renderer, quality);
    }
    // Only the window pipeline's first renderer is tuned, so occlusion in the other pipelines
    // keeps its authored values.
    if (auto* occlusion = windowPipeline->renderers.at(0)->Find<OcclusionFeature>(OcclusionName))
        TuneIndoorOcclusion(*occlusion, quality.PreferES3);
    if (complexProfile->bloom)
        complexProfile->bloom->active = quality.Bloom;
}

void PipelineAssetChanger::ChangeProfile(bool isWindowView) {
    // The start of a view change does not touch the profile. Here only `OnLeavingUnit` calls this,
    // with false, so entering a unit needs a call from outside.
    globalVolume->profile = isWindowView ? unitProfile : complexProfile;
}

void PipelineAssetChanger::Describe(Fields& fields) {
    fields("complexPipeline", complexPipeline);
    fields("buildingPipeline", buildingPipeline);
    fields("windowPipeline", windowPipeline);
    fields("complexProfile", complexProfile);
    fields("unitProfile", unitProfile);
    fields("globalVolume", globalVolume);
}

void PipelineAssetChanger::OnCreate() {
    // A second instance removes its whole object and registers for nothing, so no message is
    // handled twice.
    if (Instance()) {
        Destroy(Object());
        return;
    }

    Service<LiveChanger>().instance = this;
    Dispatcher::Get<MessageChangeCameraBeginState>().Add(this, &PipelineAssetChanger::OnChangeCameraBeginState);
    Dispatcher::Get<MessageChangeCameraState>().Add(this, [this](auto, auto) { OnChangeCameraState(); });
    Dispatcher::Get<MessagePrepareWindowViewToDongView>().Add(this, [this](const auto&) { OnLeavingUnit(); });
}

// The new view alone decides, except for the building view, where the previous one matters too. A
// return from `WindowView` matches no branch and keeps its pipeline until `OnLeavingUnit` changes
// it. A return from `HoDetail` needs none, since that view already uses the building's.
void PipelineAssetChanger::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    if (next == DanjiView || next == DanjiViewScreenShot || next == DongViewScreenShot)
        Use(complexPipeline);
    else if (next == HoDetail || (next == DongView && (previous == IntroDongHoView || previous == DanjiView)))
        Use(buildingPipeline);
    else if (next == WindowView)
        Use(windowPipeline);

    // Set at each change, so depth of field goes off as soon as the camera starts to leave the
    // building view.
    if (complexProfile->depthOfField)
        complexProfile->depthOfField->active = next == DongView && Service<PlinthQualitySetting>().DOF;
}

// The software driver holds a megabyte or more for each program, and each view has programs of its own: those of the
// complex view, with its single shadow cascade, would otherwise stay through the building and the unit. Those that the
// new view has not drawn since its flight began are let go a little after it lands.
void PipelineAssetChanger::OnChangeCameraState() {
    // Emptying the frame lets each switch lead to one release at most. A change of view that kept
    // its pipeline leaves it empty and starts none.
    if (switchedInFrame)
        releasing = StartRoutine(ReleaseUnusedPrograms(*std::exchange(switchedInFrame, std::nullopt)));
}

Task<> PipelineAssetChanger::ReleaseUnusedPrograms(std::uint64_t since) {
    co_await DelayUnscaled(ProgramsKeptSeconds);
    // If the switch came in frame 1000, a program last drawn in frame 990 goes and one drawn in
    // frame 1005 stays.
    Service<Gpu>().ReleaseProgramsUnusedSince(since);
}

void PipelineAssetChanger::OnLeavingUnit() {
    Service<RenderSystem>().lodBias = OutsideLodBias;
    Use(buildingPipeline);
    ChangeProfile(false);
}

void PipelineAssetChanger::Use(const std::shared_ptr<PipelineSettings>& pipeline) {
    // The exchange installs the pipeline and returns the one before. If they are the same, a
    // waiting release goes on undisturbed.
    if (std::exchange(Service<RenderSystem>().pipeline, pipeline) == pipeline)
        return;
    // A release still waiting from the previous landing would count from an older frame, so the
    // new switch cancels it and gets its own after the next landing.
    releasing.Stop();
    // Keeps the earliest frame: switches in frames 500 and 530 of one flight leave 500, so
    // whatever was drawn since the flight's first switch counts as used.
    switchedInFrame = switchedInFrame.value_or(Time::Frame());
}

}  // namespace plinth::danji
