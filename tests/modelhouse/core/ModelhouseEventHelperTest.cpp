/*
 * Tests the scene control event from both ends: volumes that raise it when something walks in, and
 * listeners that come and go while it is raised. Both tests subscribe through
 * ModelhouseEventHelper::Events() and record what arrives in Heard components. Entries are
 * produced by physics, so they need frames to pass, whereas a direct raise has reached its
 * listeners when the call returns.
 */
#include "modelhouse/core/ModelhouseEventHelper.h"

#include "engine/physics/Collider.h"
#include "modelhouse/walkthrough/ModelhouseSceneControlEvent.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

using testing::ElementsAre;

struct Heard : Component {
    std::vector<SceneControlEventType> types;
    void OnType(SceneControlEventType type) { types.push_back(type); }
};

class SceneControl : public EngineTest {
protected:
    /// A capsule that walks into the volume at the origin.
    void WalkIn(const std::string& name) {
        SceneObject& walker = SceneObject::Create(name);
        walker.SetPosition({-3, 0, 0});
        walker.AddComponent<CapsuleCollider>(CapsuleShape{.center = {0, 0.9f, 0}, .radius = 0.3f, .height = 1.8f});
        walker.AddComponent<Rigidbody>();
        // The walker has to be seen outside the volume for a while first, so that the move to the
        // origin counts as an entry.
        RunFrames();
        walker.SetPosition({});
        RunFrames();
    }

    Heard& heard = SceneObject::Create("Manager").AddComponent<Heard>();
};

TEST_F(SceneControl, AVolumeAsksOnceForEachEntryOfAnything) {
    ModelhouseEventHelper::Events().OnSceneControlEvent.Add(&heard, &Heard::OnType);
    SceneObject& volume = SceneObject::Create("InquireVolume");
    volume.AddComponent<BoxCollider>(Bounds::FromCenter({0, 1, 0}, Vec3(2)), true);
    volume.AddComponent<ModelhouseSceneControlEvent>().EventType = SceneControlEventType::OpenInqurieUI;

    // The first walker is still inside when the second comes, and neither name is known to the
    // volume, yet each entry gives one event.
    WalkIn("visitor");
    WalkIn("guide");
    EXPECT_THAT(heard.types, ElementsAre(SceneControlEventType::OpenInqurieUI, SceneControlEventType::OpenInqurieUI));
}

TEST_F(SceneControl, AListenerRemovedDuringARaiseStillHearsThatRaise) {
    auto& events = ModelhouseEventHelper::Events();
    Heard& later = SceneObject::Create("Later").AddComponent<Heard>();
    // Added before `later`, so the removal runs while `later` is still waiting for its turn. The
    // raise must go by the listeners as they stood when it began: `later` hears
    // OpenInfinityWallDoor but not the raise after it.
    events.OnSceneControlEvent.Add(
        &heard, [&](SceneControlEventType) { events.OnSceneControlEvent.Remove(&later, &Heard::OnType); });
    events.OnSceneControlEvent.Add(&later, &Heard::OnType);

    ModelhouseEventHelper::SceneControlEvent(SceneControlEventType::OpenInfinityWallDoor);
    ModelhouseEventHelper::SceneControlEvent(SceneControlEventType::CloseInfinityWallDoor);
    EXPECT_THAT(later.types, ElementsAre(SceneControlEventType::OpenInfinityWallDoor));
}

}  // namespace
}  // namespace plinth::modelhouse
