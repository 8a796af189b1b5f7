/*
 * Makes a bubble for each beacon and guide given to Begin, then moves them in every frame's layout
 * phase to where the tour's camera sees their points. Bubbles start folded and are listed by kind,
 * and also by the parent of their point for GetSpeechBubble. The hide message is followed only
 * while the screen is open, whereas the frame handler is added once and stays until OnDestroy,
 * idle while the screen is not visible.
 */
#include "modelhouse/screens/ModelhouseSpeechBubbleUI.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/walkthrough/TourScene.h"

namespace plinth::modelhouse {

namespace {

/// Where a bubble waits while its point is behind the camera, well off every screen.
constexpr Vec3 OffScreen{-100000, -100000, 0};
/// How near the screen's sides a bubble's card may come, in the layer's units.
constexpr float EdgeMargin = 32;

}  // namespace

void ModelhouseSpeechBubbleUI::Describe(Fields& fields) {
    ScreenUI::Describe(fields);
    fields("SpeechBubbleTemplate", SpeechBubbleTemplate);
}

void ModelhouseSpeechBubbleUI::Initialize() {
    ScreenUI::Initialize();
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
}

void ModelhouseSpeechBubbleUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    if (const auto* datas = param.As<ModelhouseSpeechBubbleUIParam>())
        GenerateBubbles(*datas);
    Dispatcher::Get<MessageUIHide>().Add(this, &ModelhouseSpeechBubbleUI::OnHide);
    // The flag outlives Close, so opening again does not add a second handler that would place
    // each bubble twice a frame.
    if (!std::exchange(placing, true)) {
        // The brains move the cameras in the same phase: made first, they go first.
        Service<CameraBrains>();
        Engine::Current().On(FramePhase::Layout).Add(this, &ModelhouseSpeechBubbleUI::PlaceBubbles);
    }
}

void ModelhouseSpeechBubbleUI::Close() {
    ScreenUI::Close();
    Dispatcher::Get<MessageUIHide>().Remove(this, &ModelhouseSpeechBubbleUI::OnHide);
}

void ModelhouseSpeechBubbleUI::OnDestroy() {
    // At shutdown the engine may already be gone, and asking for the current one would then fail.
    if (placing && Engine::Exists())
        Engine::Current().On(FramePhase::Layout).RemoveAll(this);
    ScreenUI::OnDestroy();
}

void ModelhouseSpeechBubbleUI::GenerateBubbles(const ModelhouseSpeechBubbleUIParam& param) {
    if (!SpeechBubbleTemplate)
        throw MissingReference("The speech-bubble layer has no bubble template");
    const auto make = [this](const BubbleData& data, SpeechBubble::BubbleType type) {
        SceneObject& copy = Instantiate(*SpeechBubbleTemplate, Object());
        copy.SetLocalScale(SpeechBubbleTemplate->LocalScale());
        SpeechBubble& bubble = copy.Require<SpeechBubble>();
        bubble.SetBubbleData(data.transform, type, data.speechString, data.onClick);
        // A bubble without a point, or whose point has no parent, is still made and listed, but
        // GetSpeechBubble cannot find it.
        if (data.transform && data.transform->Parent())
            bubbleDictionary.emplace_back(data.transform->Parent(), bubble);
        bubble.Fold();
        return Ref<SpeechBubble>(bubble);
    };
    for (const BubbleData& data : param.beaconBubbleDatas)
        beaconBubbles.push_back(make(data, SpeechBubble::BubbleType::Beacon));
    for (const BubbleData& data : param.npcBubbleDatas)
        npcBubbles.push_back(make(data, SpeechBubble::BubbleType::NPC));
}

// Compares objects by address and returns the first match. Beacons are made before guides, so a
// beacon's bubble wins if both have the same owner.
Ref<SpeechBubble> ModelhouseSpeechBubbleUI::GetSpeechBubble(const SceneObject& owner) const {
    for (const auto& [key, bubble] : bubbleDictionary)
        if (key.Get() == &owner)
            return bubble;
    return nullptr;
}

void ModelhouseSpeechBubbleUI::EnableInteraction(bool enable) {
    // Before Initialize has fetched the group, the call has no effect.
    if (canvasGroup)
        canvasGroup->blocksRaycasts = canvasGroup->interactable = enable;
}

void ModelhouseSpeechBubbleUI::OnHide(bool hide) {
    SetVisible(!hide);
}

void ModelhouseSpeechBubbleUI::PlaceBubbles() {
    if (!IsVisible())
        return;
    const RectTransform* layer = Object().TryGet<RectTransform>();
    const Ref<Camera> tourCamera = tourScene ? tourScene->ModelhouseCamera() : nullptr;
    // Written as a negated comparison, the width test turns away NaN as well as zero, and so
    // guards the division below.
    if (!tourCamera || !layer || !(layer->Width() > 0))
        return;
    const Rect screen = layer->WorldRect();
    // Turns the margin from the layer's units into screen units: on a layer 1080 units wide that
    // covers 540 pixels, 32 becomes 16.
    const float margin = EdgeMargin * screen.Width() / layer->Width();
    for (const std::vector<Ref<SpeechBubble>>* bubbles : {&beaconBubbles, &npcBubbles}) {
        for (const Ref<SpeechBubble>& bubble : *bubbles) {
            if (!bubble || !bubble->Target() || !bubble->Object().ActiveSelf())
                continue;
            const Vec3 point = tourCamera->WorldToScreen(bubble->Target()->Position());
            // A positive z means the point is in front of the camera. A point behind it could
            // still project to a place on the screen, so its bubble is sent far away instead.
            bubble->Object().SetPosition(point.z > 0 ? Vec3(Vec2(point), 0) : OffScreen);
            // A card whose point is off the screen stays with its point, rather than pinned to the edge.
            if (point.z > 0 && point.x >= screen.min.x && point.x <= screen.max.x)
                bubble->KeepOnScreen(screen.min.x + margin, screen.max.x - margin);
        }
    }
}

}  // namespace plinth::modelhouse
