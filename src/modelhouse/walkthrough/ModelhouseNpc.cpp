/*
 * Lets a guide speak when a collider on the characters' layer enters its trigger, and hides the
 * bubble when such a collider leaves. The trigger handlers and the public calls all find the
 * bubble through the finder given to Construct, which must therefore run first; when the finder
 * has no bubble, the step is skipped.
 */
#include "modelhouse/walkthrough/ModelhouseNpc.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/system/Random.h"
#include "framework/diagnostics/StringTable.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/walkthrough/SpeechBubble.h"

namespace plinth::modelhouse {

void ModelhouseNpc::Describe(Fields& fields) {
    fields("beaconPoint", beaconPoint);
    fields("lookTransform", lookTransform);
    fields("speechs", speechs);
}

void ModelhouseNpc::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() != LayerIndex(ModelHouseLayer::ModelhouseCharacter))
        return;
    // Set before Unfold below, which says nothing while this is false.
    playerOnStay = true;
    ShowSpeechBubble(true);
    if (const Ref<Animator> animator = Object().GetComponentInChildren<Animator>())
        animator->SetTrigger("Talk");
    Unfold();
}

void ModelhouseNpc::OnTriggerExit(Collider& other) {
    if (other.Object().Layer() != LayerIndex(ModelHouseLayer::ModelhouseCharacter))
        return;
    ShowSpeechBubble(false);
    playerOnStay = false;
}

void ModelhouseNpc::Unfold() {
    if (!playerOnStay || speechs.empty())
        return;
    // The check above makes sure that there is a line to pick; the same one may come twice
    // running.
    const std::string& key = speechs[Random::Range(0, int(speechs.size()))];
    if (const Ref<SpeechBubble> bubble = speechBubbles->GetSpeechBubble(Object()))
        bubble->Unfold(GetStringByKey(key));
}

void ModelhouseNpc::Fold() {
    if (const Ref<SpeechBubble> bubble = speechBubbles->GetSpeechBubble(Object()))
        bubble->Fold();
}

void ModelhouseNpc::ShowSpeechBubble(bool show) {
    if (const Ref<SpeechBubble> bubble = speechBubbles->GetSpeechBubble(Object()))
        bubble->Object().SetActive(show);
}

}  // namespace plinth::modelhouse
