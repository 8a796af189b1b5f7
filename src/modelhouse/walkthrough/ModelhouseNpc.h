#pragma once

#include "engine/scene/SceneObject.h"
#include "modelhouse/walkthrough/ISpeechBubbleFinder.h"

#include <vector>

namespace plinth::modelhouse {

/// Where a guide stands: one of the characters the visitor did not choose is put here when the tour starts, facing as
/// `lookTransform` does. While the avatar is inside the spawn point's trigger, the guide talks and its bubble says one
/// of its lines, a new one at each tap.
class ModelhouseNpc : public Component {
public:
    void Construct(const ISpeechBubbleFinder& bubbles) { speechBubbles = &bubbles; }
    void Describe(Fields& fields) override;

    /// Says a line picked at random, while the avatar is near.
    void Unfold();
    void Fold();
    void ShowSpeechBubble(bool show);
    bool PlayerOnStay() const { return playerOnStay; }

    /// Where the bubble floats: a child of the spawn point.
    Ref<SceneObject> beaconPoint;
    /// The guide faces as this object does; without it, as the spawn point does.
    Ref<SceneObject> lookTransform;
    /// Keys of the guide's lines in the string table.
    std::vector<std::string> speechs;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    const ISpeechBubbleFinder* speechBubbles = nullptr;
    bool playerOnStay = false;
};

}  // namespace plinth::modelhouse
