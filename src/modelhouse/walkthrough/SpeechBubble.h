#pragma once

#include "engine/scene/SceneObject.h"

#include <array>
#include <functional>

namespace plinth::inline engine {
class Button;
class RectTransform;
class Text;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

/// What a bubble shows and does: the point of the scene it floats over, its text, and what a tap on it does.
struct BubbleData {
    Ref<SceneObject> transform;
    std::string speechString;
    std::function<void()> onClick;
};

/// A bubble over a point of the scene. A beacon's folds to a sign and unfolds to the beacon's title, with a hint to
/// tap until it has been tapped once; a guide's shows "..." folded and a line unfolded. The layer places it.
class SpeechBubble : public Component {
public:
    enum class BubbleType { NPC, Beacon };

    void Describe(Fields& fields) override;

    void SetBubbleData(const Ref<SceneObject>& target, BubbleType type, std::string unfoldString,
                       std::function<void()> onClick);
    /// Shows `text`, or the bubble's own text when it is empty.
    void Unfold(std::string_view text);
    void Fold();
    void HideTouchIcon();
    /// Slides the card that shows, but not its tail, sideways as far as it takes to lie between `left` and `right`,
    /// on the screen; a card wider than that is centred between them.
    void KeepOnScreen(float left, float right);

    const Ref<SceneObject>& Target() const { return target; }
    BubbleType Type() const { return bubbleType; }
    bool IsUnfolded() const { return unfolded; }
    /// The text shown, or to be shown once the bubble unfolds.
    const std::string& CurrentText() const;

    Ref<SceneObject> beaconBubble, npcBubble;
    Ref<Text> speechBeacon, speechNPC;
    Ref<Button> button;
    /// The beacon's unfolded body, with its title, and its folded sign.
    Ref<SceneObject> bubbleBaseBody, bubbleSign;
    Ref<SceneObject> touchIconObject;

private:
    Text& currentText() const;
    /// The part of the bubble that shows at present, which carries its text or sign.
    RectTransform* VisibleCard() const;
    void OnClick();

    std::string foldString, unfoldString;
    BubbleType bubbleType = BubbleType::NPC;
    Ref<SceneObject> target;
    std::function<void()> onClick;
    bool hasTouched = false;
    bool unfolded = false;
    bool listening = false;
};

}  // namespace plinth::modelhouse
