#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace plinth::modelhouse {

class ModelhouseManager;

/// Where a guide stands: one of the characters the visitor did not choose is put here when the tour starts. While the
/// avatar is inside the spawn point's trigger, the guide turns to it, talks, and its bubble says one of its lines, a
/// new one at each tap.
class ModelhouseNpc : public Component {
public:
    void Construct(ModelhouseManager& manager) { modelhouseManager = &manager; }
    void Describe(Fields& fields) override;

    /// Degrees a second at which a guide turns to the visitor.
    static constexpr float TurnSpeed = 360;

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
    /// The character standing here, once the tour has put one.
    Ref<SceneObject> Guide() const;
    Task<> TurnTo(Ref<SceneObject> visitor);

    ModelhouseManager* modelhouseManager = nullptr;
    bool playerOnStay = false;
    TaskHandle turning;
};

}  // namespace plinth::modelhouse
