/*
 * Switches one bubble between a folded and an unfolded look, for two kinds that have separate
 * labels. `SetBubbleData` binds the target, the kind, the text and the tap action but writes no
 * label, so a `Fold` or `Unfold` has to follow it before the new text shows. `KeepOnScreen` then
 * shifts whichever card the bubble's kind and its folded state select.
 */
#include "modelhouse/walkthrough/SpeechBubble.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"

namespace plinth::modelhouse {

namespace {

constexpr const char* BeaconFoldString = "!";
constexpr const char* NpcFoldString = "...";

}  // namespace

void SpeechBubble::Describe(Fields& fields) {
    fields("beaconBubble", beaconBubble);
    fields("npcBubble", npcBubble);
    fields("speechBeacon", speechBeacon);
    fields("speechNPC", speechNPC);
    fields("button", button);
    fields("bubbleBaseBody", bubbleBaseBody);
    fields("bubbleSign", bubbleSign);
    fields("touchIconObject", touchIconObject);
}

Text& SpeechBubble::currentText() const {
    return bubbleType == BubbleType::Beacon ? *speechBeacon : *speechNPC;
}

const std::string& SpeechBubble::CurrentText() const {
    return currentText().GetText();
}

void SpeechBubble::SetBubbleData(const Ref<SceneObject>& followed, BubbleType type, std::string text,
                                 std::function<void()> action) {
    // A bubble that is bound again starts untapped, so the next `Unfold` of a beacon shows the
    // hint once more.
    hasTouched = false;
    target = followed;
    bubbleType = type;
    unfoldString = std::move(text);
    beaconBubble->SetActive(type == BubbleType::Beacon);
    npcBubble->SetActive(type == BubbleType::NPC);
    foldString = type == BubbleType::Beacon ? BeaconFoldString : NpcFoldString;
    onClick = std::move(action);
    // Only the first call subscribes. A bubble bound several times would otherwise run its action
    // several times for one tap.
    if (!std::exchange(listening, true))
        button->clicked.Add(this, &SpeechBubble::OnClick);
    if (type == BubbleType::Beacon && touchIconObject)
        touchIconObject->SetActive(false);
}

// The hint goes first, so that a tap that walks the avatar away and back does not bring it back.
void SpeechBubble::OnClick() {
    if (bubbleType == BubbleType::Beacon)
        HideTouchIcon();
    if (onClick)
        onClick();
}

void SpeechBubble::Unfold(std::string_view text) {
    unfolded = true;
    if (bubbleType == BubbleType::Beacon) {
        if (touchIconObject)
            touchIconObject->SetActive(!hasTouched);
        bubbleSign->SetActive(false);
        bubbleBaseBody->SetActive(true);
    }
    currentText().SetLiteral(text.empty() ? std::string_view(unfoldString) : text);
}

void SpeechBubble::Fold() {
    unfolded = false;
    if (bubbleType == BubbleType::Beacon) {
        if (touchIconObject)
            touchIconObject->SetActive(false);
        bubbleBaseBody->SetActive(false);
        bubbleSign->SetActive(true);
    }
    currentText().SetLiteral(foldString);
}

// A beacon has one card for each state. The other kind has a single card, the parent of its label,
// whether folded or not; the result is null if that parent or its transform is absent.
RectTransform* SpeechBubble::VisibleCard() const {
    if (bubbleType == BubbleType::Beacon)
        return (unfolded ? bubbleBaseBody : bubbleSign)->TryGet<RectTransform>();
    const Ref<SceneObject> card = speechNPC->Object().Parent();
    return card ? card->TryGet<RectTransform>() : nullptr;
}

void SpeechBubble::KeepOnScreen(float left, float right) {
    RectTransform* card = VisibleCard();
    // Written as a negated comparison so that a NaN width is turned away as well as zero, since
    // the width divides below.
    if (!card || !(card->Width() > 0))
        return;
    const Rect rect = card->WorldRect();
    const float scale = rect.Width() / card->Width();
    // Where the card would lie unshifted, straight over its point.
    const float offset = card->AnchoredPosition().x * scale;
    // Taking out the shift already applied keeps repeated calls from adding up, and lets the card
    // slide back once there is room. With limits 0 and 200, a card 40 wide drawn from -40 to 40
    // has scale 2; at an anchored x of -5 its offset is -10, so it would lie from -30 to 50. The
    // shift is then 30, and the anchored x becomes 15.
    const float from = rect.min.x - offset, to = rect.max.x - offset;
    float shift = 0;
    if (to - from > right - left)
        shift = (left + right - from - to) / 2;
    else if (from < left)
        shift = left - from;
    else if (to > right)
        shift = right - to;
    if (std::abs(shift - offset) > 0.01f)
        card->SetAnchoredX(shift / scale);
}

void SpeechBubble::HideTouchIcon() {
    if (bubbleType != BubbleType::Beacon || !touchIconObject)
        return;
    // Outlasts folding: `Unfold` reads it to keep the hint hidden until the bubble is bound again.
    hasTouched = true;
    touchIconObject->SetActive(false);
}

}  // namespace plinth::modelhouse
