/*
 * Records the hooks of a probe component as lines of text and compares them with the order
 * expected, for activation, destruction, events and scene loads. Make creates a named object whose
 * probe writes to the fixture's journal, and Take returns the lines so far and empties it, so each
 * check sees only what came after the last.
 */
#include "engine/async/Waits.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using namespace testing;
using Journal = std::vector<std::string>;

struct Probe : Component {
    void Construct(Journal& target) { journal = &target; }
    void Note(const std::string& what) { journal->push_back(Object().Name() + " " + what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Hear() { Note("heard"); }

    // Destroying the object does not cut the routine short: it runs on to its next co_await, so
    // "outlived" is noted, but it is never resumed from there.
    Task<> DestroySelf() {
        co_await NextFrame();
        DestroyImmediate(Object());
        Note("outlived");
        co_await NextFrame();
        Note("resumed");
    }

    Journal* journal = nullptr;
    std::function<void()> onUpdate;
};

struct Lifetime : EngineTest {
    // The engine has to go first: its probes may still write to the journal, which as a member of
    // this class is destroyed before the base class.
    ~Lifetime() override { engine.reset(); }

    Probe& Make(std::string name, const Ref<SceneObject>& parent = {}) {
        return SceneObject::Create(std::move(name), parent).AddComponent<Probe>(journal);
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(Lifetime, HooksFollowActivationThroughParents) {
    SceneObject& parent = SceneObject::Create("parent");
    // Under an inactive parent not even OnCreate runs; activation later brings create, enable and
    // start, once each though SetActive is called twice.
    parent.SetActive(false);
    const Ref probe = Make("a", parent);
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());

    parent.SetActive(true);
    parent.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "a start", "a update", "a update"));

    probe->SetEnabled(false);
    probe->SetEnabled(true);
    // Destroy waits, so the probe still gets one more update, and the second call does not lead to
    // a second set of hooks.
    Destroy(parent);
    Destroy(parent);
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a update", "a disable", "a destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Hear(), MissingReference);
}

TEST_F(Lifetime, AnObjectMayDestroyItselfInItsHandlerOrRoutine) {
    Probe& handler = Make("handler");
    handler.onUpdate = [&] {
        DestroyImmediate(handler.Object());
        handler.Note("outlived");
    };
    Probe& routine = Make("routine");
    routine.StartRoutine(routine.DestroySelf());

    RunFrames(3);
    EXPECT_THAT(journal, IsSupersetOf({"handler outlived", "routine outlived"}));
    EXPECT_THAT(journal, Not(Contains("routine resumed")));
}

TEST_F(Lifetime, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    // The error must stop neither the frame nor the update of b, and is logged with its type
    // before its message.
    Make("a").onUpdate = [] { throw std::runtime_error("broken"); };
    Make("b");
    RunFrames();
    EXPECT_THAT(journal, Contains("b update"));
    EXPECT_THAT(TakeErrors(), ElementsAre("runtime_error: broken"));
}

TEST_F(Lifetime, ARaiseWalksASnapshotButSkipsTheDestroyed) {
    Probe &removed = Make("removed"), &destroyed = Make("destroyed"), &added = Make("added");
    Event<> event;
    // This listener changes the event while it is being raised. The removed one is still heard, as
    // the raise walks the list it began with, but the destroyed one is skipped. The listener added
    // here waits for the next raise, where it is the only one left.
    event.Add(&added, [&] {
        event.Remove(&removed, &Probe::Hear);
        DestroyImmediate(destroyed.Object());
        event.RemoveAll(&added);
        event.Add(&added, &Probe::Hear);
    });
    event.Add(&removed, &Probe::Hear);
    event.Add(&destroyed, &Probe::Hear);
    Take();

    event.Raise();
    EXPECT_THAT(Take(), ElementsAre("destroyed disable", "destroyed destroy", "removed heard"));
    event.Raise();
    EXPECT_THAT(Take(), ElementsAre("added heard"));
}

TEST_F(Lifetime, EqualListenersAreRemovedOneAtATimeAndARaiseMayDestroyItsEvent) {
    Probe &a = Make("a"), &b = Make("b");
    auto event = std::make_unique<Event<>>();
    // The first listener destroys the event, and the raise must still reach those after it.
    event->Add([&] { event.reset(); });
    for (Probe* probe : {&a, &b, &a, &b})
        event->Add(probe, &Probe::Hear);
    // The probes were added as a, b, a, b. Remove takes the last b and RemoveFirst the first a,
    // which leaves b, a.
    event->Remove(&b, &Probe::Hear);
    event->RemoveFirst(&a, &Probe::Hear);
    Take();

    event->Raise();
    EXPECT_THAT(Take(), ElementsAre("b heard", "a heard"));
}

TEST_F(Lifetime, ASceneLoadReplacesAllButKeptObjectsAndServicesOutliveComponents) {
    struct Context : SceneContext {
        explicit Context(Journal& journal) : journal(journal) {}
        // The journal shows when the context goes: after the scene's components, so they can still
        // use its services in OnDestroy.
        ~Context() override { journal.push_back("context gone"); }
        Journal& journal;
    };
    Scenes& scenes = Service<Scenes>();
    scenes.Define("empty", {});
    scenes.Define("first", {.install = [&](Scene& scene) {
                      // The probe's hooks wait until the install function is done, hence
                      // "installed" before "a create".
                      Make("a", scene.Container());
                      journal.push_back("installed");
                      return std::make_unique<Context>(journal);
                  }});
    const Ref kept = SceneObject::Create("kept"), lost = SceneObject::Create("lost");
    scenes.KeepAcrossLoads(*kept);

    const Ref<Scene> first = Await(scenes.LoadAdditive("first"));
    EXPECT_THAT(Take(), ElementsAre("installed", "a create", "a enable", "a start", "a update"));
    EXPECT_THROW(Await(scenes.LoadAdditive("unknown")), std::invalid_argument);
    // Drops the updates noted while the failed load was awaited.
    Take();

    // Load is not awaited here; the frame that follows carries it out, and a gets no further
    // update in it.
    scenes.Load("empty");
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a disable", "a destroy", "context gone"));
    EXPECT_FALSE(first);
    EXPECT_FALSE(lost);
    EXPECT_EQ(scenes.Find("kept"), kept);
}

}  // namespace
}  // namespace plinth
