/*
 * Holds the tour's main screen and its bubble screen, and passes on to them what the tour asks.
 * Either reference may still be empty: showing, enabling and finding bubbles then do nothing or
 * give null, whereas a white fade draws on the main screen's layer and so needs `OpenMain` first.
 * A fade runs as a frame task of its own and reports its end through a callback.
 */
#include "modelhouse/screens/TourControls.h"

#include "engine/async/Waits.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/util/FrameTaskRunner.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseSpeechBubbleUI.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "modelhouse/walkthrough/ModelhouseNpc.h"
#include "ui/core/IUICollection.h"

namespace plinth::modelhouse {

void TourControls::OpenMain() {
    mainUI = uiCollection.Open<ModelhouseMainUI>();
}

void TourControls::OpenSpeechBubbleUI(const std::vector<Ref<ModelhouseInteraction>>& beacons,
                                      const std::vector<Ref<ModelhouseNpc>>& npcs) {
    ModelhouseSpeechBubbleUI::ModelhouseSpeechBubbleUIParam bubbles;
    for (const Ref<ModelhouseInteraction>& beacon : beacons)
        bubbles.beaconBubbleDatas.push_back(
            {.transform = beacon->BeaconTransform(),
             .speechString = GetStringByKey("$str_Modelhouse_" + beacon->Object().Name()),
             .onClick = [beacon] {
                 // Tested at the tap rather than when the list is built, since the beacon may have
                 // gone in between.
                 if (beacon)
                     beacon->OnUIClick();
             }});
    for (const Ref<ModelhouseNpc>& npc : npcs)
        bubbles.npcBubbleDatas.push_back(
            {.transform = npc->beaconPoint, .speechString = npc->Object().Name(), .onClick = [npc] {
                 if (npc)
                     npc->Unfold();
             }});
    speechBubbleUI = uiCollection.Open<ModelhouseSpeechBubbleUI>(std::move(bubbles));
    // Comes after `speechBubbleUI` is set, so that `GetSpeechBubble` can already answer while the
    // guides are told.
    for (const Ref<ModelhouseNpc>& npc : npcs)
        npc->ShowSpeechBubble(false);
}

Ref<SpeechBubble> TourControls::GetSpeechBubble(const SceneObject& owner) const {
    return speechBubbleUI ? speechBubbleUI->GetSpeechBubble(owner) : nullptr;
}

void TourControls::SetVisibleSpeechBubbleUI(bool visible) {
    if (speechBubbleUI)
        speechBubbleUI->SetVisible(visible);
}

void TourControls::EnableUIButtons(bool enable) {
    if (mainUI)
        mainUI->EnableInteraction(enable);
    if (speechBubbleUI)
        speechBubbleUI->EnableInteraction(enable);
}

void TourControls::RunWhiteFade(bool fadeOut, float duration, std::function<void()> onComplete) {
    FrameTaskRunner::CreateNew(true, "[WhiteBGFade]", false,
                               {[=, this] { return WhiteFade(fadeOut, duration, onComplete); }});
}

Task<> TourControls::WhiteFade(bool fadeOut, float duration, std::function<void()> onComplete) {
    const Ref<CanvasGroup> fader = mainUI->WhiteFader;
    const float start = fadeOut ? 0 : 1, finish = fadeOut ? 1 : 0;
    // Input is blocked for the whole fade in both directions; the last line of the function then
    // keeps the block after a fade to white or lifts it.
    fader->interactable = fader->blocksRaycasts = true;
    fader->alpha = start;
    // Advances by real frame time: with a duration of 0.5, 0.1 elapsed gives a fifth of the way. A
    // duration of 0 skips the loop and goes straight to the end value.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        fader->alpha = start + (finish - start) * std::min(elapsed / duration, 1.f);
        co_await NextFrame();
    }
    fader->alpha = finish;
    if (onComplete)
        onComplete();
    // The callback may have closed the main screen, so the layer is tested again before it is
    // touched.
    if (fader)
        fader->interactable = fader->blocksRaycasts = fadeOut;
}

}  // namespace plinth::modelhouse
