#pragma once

#include "modelhouse/walkthrough/SpeechBubble.h"
#include "ui/core/ScreenUI.h"

#include <vector>

namespace plinth::inline engine {
class CanvasGroup;
}

namespace plinth::modelhouse {

class TourScene;

/// The bubbles of the tour's beacons and guides, made when the layer opens and kept over their points of the scene as
/// the tour's camera sees them. A bubble is found by the object its point belongs to.
class ModelhouseSpeechBubbleUI : public ScreenUI {
public:
    struct ModelhouseSpeechBubbleUIParam {
        std::vector<BubbleData> beaconBubbleDatas, npcBubbleDatas;
    };

    /// The scene's parts, whose camera the bubbles follow.
    void Construct(const TourScene& scene) { tourScene = &scene; }
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;

    /// The bubble whose point is a child of `owner`, or none.
    Ref<SpeechBubble> GetSpeechBubble(const SceneObject& owner) const;
    /// While the joystick is held, the bubbles do not answer taps.
    void EnableInteraction(bool enable);
    const std::vector<Ref<SpeechBubble>>& BeaconBubbles() const { return beaconBubbles; }
    const std::vector<Ref<SpeechBubble>>& NpcBubbles() const { return npcBubbles; }

    /// Copied for each bubble.
    Ref<SceneObject> SpeechBubbleTemplate;

private:
    void OnDestroy() override;
    void GenerateBubbles(const ModelhouseSpeechBubbleUIParam& param);
    void OnHide(bool hide);
    /// Once the camera has moved for the frame.
    void PlaceBubbles();

    const TourScene* tourScene = nullptr;
    std::vector<Ref<SpeechBubble>> beaconBubbles, npcBubbles;
    std::vector<std::pair<Ref<SceneObject>, Ref<SpeechBubble>>> bubbleDictionary;
    Ref<CanvasGroup> canvasGroup;
    bool placing = false;
};

}  // namespace plinth::modelhouse
