/*
 * Picks each brain's virtual camera and moves the brain's object to its pose, or to a mixture
 * while a blend runs. In the layout phase `CameraBrains` lets all virtual cameras track first,
 * then steps the brains, then raises the activations, so brains work with poses of the same frame.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/cameras/CameraBlendEventHelper.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {

void CameraBlend::Describe(Fields& fields) {
    fields("style", style);
    fields("seconds", seconds);
}

float BlendWeight(BlendStyle style, float progress) {
    switch (style) {
    case BlendStyle::Cut: return 1;
    case BlendStyle::EaseInOut: return SmoothStep(0, 1, progress);
    case BlendStyle::Linear: return Clamp01(progress);
    }
    return 1;
}

CameraPose Interpolate(const CameraPose& from, const CameraPose& to, float weight) {
    return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

void CameraBrain::Describe(Fields& fields) {
    fields("defaultBlend", defaultBlend);
    fields("channel", channel);
}

void CameraBrain::OnEnable() {
    Service<CameraBrains>().brains.Add(*this);
}

void CameraBrain::OnDisable() {
    // The service may no longer exist here, and then there is no roster to leave.
    if (auto* brains = FindService<CameraBrains>())
        brains->brains.Remove(*this);
}

bool CameraBrain::Step(std::span<VirtualCamera* const> cameras, float delta) {
    VirtualCamera* top = nullptr;
    for (VirtualCamera* camera : cameras) {
        // Pairs compare by priority, then by `raised`: of (10, 3) and (10, 5) the second wins, and
        // (11, 1) beats both.
        if (camera->channel == channel &&
            (!top || std::pair(camera->priority, camera->raised) > std::pair(top->priority, top->raised)))
            top = camera;
    }

    const bool changed = top != live.Get();
    if (changed) {
        // A cut leaves nothing behind to come from.
        const bool cut = !top || !live || defaultBlend.IsCut();
        previous = cut ? Ref<VirtualCamera>() : live;
        // `CurrentPose` reads the object as the last step left it, so a blend that interrupts
        // another starts from the mixture on view without a jump. It then has no `fromCamera`,
        // since following one would replace that mixture with the camera's own pose.
        if (cut)
            blend.reset();
        else
            blend = Blend{CurrentPose(), blend ? Ref<VirtualCamera>() : previous, defaultBlend};
        live = top;
    }
    // Losing the last live camera also returns here, so it raises no activation even though
    // `changed` is true.
    if (!live)
        return false;

    CameraPose pose = live->Pose();
    if (blend) {
        // Once the starting camera is disabled or gone, the last pose taken from it stays as the
        // start.
        if (blend->fromCamera && blend->fromCamera->IsActiveAndEnabled())
            blend->from = blend->fromCamera->Pose();
        // `how` is a copy taken when the blend began, so later changes to the default do not touch
        // it, and `IsCut` has ruled out zero seconds. Time is added after use: with 2 seconds and
        // steps of 0.5, the progress is 0, 0.25, 0.5 and 0.75, and the fifth step ends the blend.
        const float progress = blend->elapsed / blend->how.seconds;
        if (progress >= 1)
            blend.reset();
        else
            pose = Interpolate(blend->from, pose, BlendWeight(blend->how.style, progress));
        if (blend)
            blend->elapsed += delta;
    }
    Apply(pose);
    return changed;
}

CameraPose CameraBrain::CurrentPose() const {
    const Camera* camera = Object().TryGet<Camera>();
    return {Object().Position(), Object().Rotation(), camera ? camera->lens.fieldOfView : Lens{}.fieldOfView};
}

void CameraBrain::Apply(const CameraPose& pose) {
    Object().SetPosition(pose.position);
    Object().SetRotation(pose.rotation);
    if (Camera* camera = Object().TryGet<Camera>())
        camera->lens.fieldOfView = pose.fieldOfView;
}

CameraBrains::CameraBrains() {
    Engine::Current().On(FramePhase::Layout).Add(this, &CameraBrains::Step);
}

void CameraBrains::Step() {
    for (VirtualCamera* camera : cameras.All())
        Guarded([&] { camera->Track(); });

    // Listeners may change the rosters, so they hear only once every brain has moved.
    activated.clear();
    const std::span<VirtualCamera* const> live = cameras.All();
    for (CameraBrain* brain : brains.All()) {
        if (brain->Step(live, Time::Delta()))
            activated.emplace_back(*brain);
    }
    // A listener may destroy a brain that is still to come; its reference is then empty and is
    // skipped.
    for (const Ref<CameraBrain>& brain : activated) {
        if (brain)
            Guarded([&] { brain->cameraActivated.Raise(brain->live, brain->previous); });
    }
}

void RegisterCameraComponents() {
    RegisterContentComponents<VirtualCamera, CameraBrain, CameraBlendEventHelper>();
}

}  // namespace plinth::inline engine
