#include "modelhouse/walkthrough/ModelhouseNpc.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/physics/Collider.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/StringTable.h"
#include "modelhouse/core/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/walkthrough/SpeechBubble.h"

namespace plinth::modelhouse {

void ModelhouseNpc::Describe(Fields& fields) {
    fields("beaconPoint", beaconPoint);
    fields("lookTransform", lookTransform);
    fields("speechs", speechs);
}

Ref<SceneObject> ModelhouseNpc::Guide() const {
    const Ref<Animator> animator = Object().GetComponentInChildren<Animator>();
    return animator ? Ref<SceneObject>(animator->Object()) : nullptr;
}

void ModelhouseNpc::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() != LayerIndex(ModelHouseLayer::ModelhouseCharacter))
        return;
    playerOnStay = true;
    ShowSpeechBubble(true);
    if (const Ref<Animator> animator = Object().GetComponentInChildren<Animator>())
        animator->SetTrigger("Talk");
    turning.Stop();
    turning = StartRoutine(TurnTo(other.Object()));
    Unfold();
}

void ModelhouseNpc::OnTriggerExit(Collider& other) {
    if (other.Object().Layer() != LayerIndex(ModelHouseLayer::ModelhouseCharacter))
        return;
    ShowSpeechBubble(false);
    playerOnStay = false;
}

// The guide turns about the upright only, at an even pace, and stops once it faces the visitor.
Task<> ModelhouseNpc::TurnTo(Ref<SceneObject> visitor) {
    for (;;) {
        const Ref<SceneObject> guide = Guide();
        if (!guide || !visitor)
            co_return;
        Vec3 toward = visitor->Position() - guide->Position();
        toward.y = 0;
        if (Length(toward) < 1e-3f)
            co_return;
        const Quat facing = LookRotation(Normalized(toward));
        const Quat now = guide->Rotation();
        const float left = Angle(now, facing);
        const float step = TurnSpeed * Time::Delta();
        guide->SetRotation(left <= step ? facing : Slerp(now, facing, step / left));
        if (left <= step)
            co_return;
        co_await NextFrame();
    }
}

void ModelhouseNpc::Unfold() {
    if (!playerOnStay || speechs.empty())
        return;
    const std::string& key = speechs[Random::Range(0, int(speechs.size()))];
    if (const Ref<SpeechBubble> bubble = modelhouseManager->GetSpeechBubble(Object()))
        bubble->Unfold(GetStringByKey(key));
}

void ModelhouseNpc::Fold() {
    if (const Ref<SpeechBubble> bubble = modelhouseManager->GetSpeechBubble(Object()))
        bubble->Fold();
}

void ModelhouseNpc::ShowSpeechBubble(bool show) {
    if (const Ref<SpeechBubble> bubble = modelhouseManager->GetSpeechBubble(Object()))
        bubble->Object().SetActive(show);
}

}  // namespace plinth::modelhouse
