/*
 * Drives animators by triggers, parameters and played times over simulated frames, and checks the
 * resulting values and the order of what they report. A scene is spawned from JSON text, and
 * listeners write into one shared list: a plus for a state entered, a minus for one left, and the
 * bare text for an event. The first fixture animates plain objects; the second puts a one-bone
 * skeleton into the in-memory asset source and blends its clips. A frame lasts a thirtieth of a
 * second, so fifteen of them are half a second.
 */
#include "engine/animation/Animator.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/geometry/Gltf.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Animation : public EngineTest {
protected:
    // Spawns a new object at each call and points the box at the newest one. Earlier animators
    // live on and keep writing into the same list unless the test destroys them. The text is
    // pasted between the braces of the Animator entry.
    Animator& Make(const std::string& fields) {
        SceneObject& object =
            Spawn(R"({"children": [{"name": "frame", "children": [{"name": "box"}]}], "Animator": {)" + fields + "}}");
        box = object.Require("box");
        auto& animator = object.Require<Animator>();
        // Added after the spawn, when the start state has already been entered, so the list begins
        // with leaving that state.
        animator.StateMachine.OnEnter.Add(
            [this](const auto& state) { heard.push_back("+" + std::string(state.name)); });
        animator.StateMachine.OnExit.Add([this](const auto& state) { heard.push_back("-" + std::string(state.name)); });
        animator.OnEvent.Add([this](const std::string& text) { heard.push_back(text); });
        return animator;
    }

    float Scale() const { return box->LocalScale().x; }

    Ref<SceneObject> box;
    std::vector<std::string> heard;
};

TEST_F(Animation, TracksRunThroughTheirKeysAndThenLeaveTheValueToCode) {
    // A single number starts from the current value: from 1 to 3 passes 2 halfway. A list spreads
    // its keys evenly, so 4 is reached in the middle. Keys with times hold outside their range:
    // between 5 at 0.25 and 7 at 0.75 the middle is 6, and the end stays at 7.
    const std::tuple<std::string, float, float> cases[] = {
        {"3", 2, 3}, {"[0, 4, 2]", 4, 2}, {R"({"0.25": 5, "0.75": 7})", 6, 7}, {R"({"0": 0, "1": 8})", 4, 8}};
    for (const auto& [track, halfway, end] : cases) {
        Make(R"("states": {"idle": {}, "grow": {"length": 1, "ease": "linear", "box.scale": )" + track + "}}")
            .SetTrigger("grow");
        RunFrames(15);
        EXPECT_NEAR(Scale(), halfway, 0.01f) << track;
        // One frame more than the clip needs, so that the exact end value has been written.
        RunFrames(16);
        EXPECT_EQ(Scale(), end) << track;

        // Once the clip has ended its track must stop writing, or the next frame would put the old
        // end value back.
        box->SetLocalScale(Vec3(9));
        RunFrames();
        EXPECT_EQ(Scale(), 9) << track;
    }
}

TEST_F(Animation, ClipsDriveRectanglesAndGraphics) {
    // A path starting with a dot means the animator's own object. The colour is a pair of hex
    // value and alpha. No length is given, so the default has to fit into the 0.3 seconds run
    // below.
    SceneObject& panel = Spawn(R"({"RectTransform": {"size": 10, "at": [1, 2]}, "Panel": {}, "Animator": {"states": {
        "in": {"ease": "back", ".x": 30, ".height": 40, ".alpha": [0, 0.5], ".fill": 0.25, ".color": ["#FF0000", 0.5]}}}})");
    // The clip drives x but not y, and height but not width, so this 7 and the width of 10 must
    // survive it.
    panel.Require<RectTransform>().SetAnchoredY(7);
    // No frame has run yet: the first key is already applied when the object is spawned.
    EXPECT_EQ(panel.Require<CanvasGroup>().alpha, 0);

    RunSeconds(0.3);
    EXPECT_EQ(panel.Require<RectTransform>().AnchoredPosition(), Vec2(30, 7));
    EXPECT_EQ(panel.Require<RectTransform>().Size(), Vec2(10, 40));
    EXPECT_EQ(panel.Require<CanvasGroup>().alpha, 0.5f);
    EXPECT_EQ(panel.Require<Graphic>().FillAmount(), 0.25f);
    EXPECT_EQ(panel.Require<Graphic>().GetColor(), Color::Hex(0xFF0000, 0.5f));
}

TEST_F(Animation, ActiveGoesOnFirstAndOffLastEvenWhenTheClipIsLeftEarly) {
    // The state "hidden" has no duration and applies at once. The state "hide" borrows its track
    // through "like" but lasts a second.
    Animator& animator = Make(R"("states": {"hidden": {"length": 0, "frame/box.active": false},
        "show": {"box.active": true}, "hide": {"like": "hidden", "length": 1}, "other": {}})");
    EXPECT_FALSE(box->ActiveSelf());

    // Two frames into "hide" the box is still active, because switching off waits for the end of
    // the clip. Leaving for "other" at that point ends the clip early, and the box is switched off
    // then.
    const std::pair<const char*, bool> steps[] = {{"show", true}, {"hide", true}, {"other", false}};
    for (const auto& [trigger, active] : steps) {
        animator.SetTrigger(trigger);
        RunFrames(2);
        EXPECT_EQ(box->ActiveSelf(), active) << trigger;
    }
}

TEST_F(Animation, ATriggerWaitsForAStateThatTakesItButNotBeyondReactivation) {
    Animator& animator = Make(R"("states": {"idle": {}, "open": {"length": 0.1, "next": "opened"}, "opened": {},
        "closed": {"on": "close", "from": "opened"}})");
    // The state "closed" can only be entered from "opened", so this trigger stays pending through
    // "idle" and "open" and is taken as soon as "opened" is reached. That is why "+opened" is
    // directly followed by "-opened".
    animator.SetTrigger("close");
    RunFrames(2);
    EXPECT_FALSE(animator.IsPlaying());
    animator.SetTrigger("open");
    RunSeconds(0.3);
    EXPECT_THAT(heard, ElementsAre("-idle", "+open", "-open", "+opened", "-opened", "+closed"));

    // The state "open" names no "from", so a trigger that survived the reactivation would be taken
    // within the two frames. Being back in "idle" shows that it was dropped and that the machine
    // restarted.
    animator.SetTrigger("open");
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    RunFrames(2);
    // States given without layers belong to a layer of this name.
    EXPECT_TRUE(animator.IsIn("Base Layer.idle"));
}

TEST_F(Animation, LayersRunSideBySideAndLoopsRepeatTheirEvents) {
    Animator& animator = Make(R"("layers": {"beat": {"tick": {"loop": true, "length": 0.4, "events": {"0.1": "tock"}}},
        "size": {"idle": {}, "grow": {"box.scale": 2, "events": {"0.3": "grown"}}}})");
    // Both layers see the trigger, but only "size" has a state for it, so the beat goes on
    // undisturbed. Its event at 0.1 comes again at 0.5, one loop of 0.4 later, with "grown"
    // between them.
    animator.SetTrigger("grow");
    RunSeconds(0.7);
    EXPECT_THAT(heard, ElementsAre("-idle", "+grow", "tock", "grown", "tock"));
    EXPECT_EQ(Scale(), 2);
}

TEST_F(Animation, AListenerMayDestroyTheAnimator) {
    Animator& animator = Make(R"("states": {"run": {"events": {"0.01": "first", "0.02": "second"}}})");
    // This listener runs after the recording one, so "first" is noted before the animator goes.
    // Both events are due within the first frame, and the second must not be raised on the
    // destroyed object. The reference is dead from then on and must not be used again.
    animator.OnEvent.Add([&](const std::string&) { DestroyImmediate(animator.Object()); });
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Animation, MistakesAreNamed) {
    // These are refused while the scene is being spawned, and the message names the part at fault,
    // such as "a.lenght" for a misspelt field of state "a".
    const std::pair<std::string, std::string> cases[] = {{R"({"box.size": 1})", "cannot be animated"},
                                                         {R"({"next": "b"})", "no state \"b\""},
                                                         {R"({"lenght": 1})", "a.lenght"},
                                                         {R"({"box.x": {"1": 0, "0.5": 1}})", "in order"},
                                                         {R"({"box.x": {}})", "needs a key"},
                                                         {R"({"loop": true})", "needs a length"}};
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Make(R"("states": {"a": )" + mistake.first + "}"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(mistake.second)));

    // A path to an object that does not exist is only logged, and the other tracks of the clip
    // still apply.
    Make(R"("states": {"a": {"length": 0, "ghost.scale": 2, "box.scale": 3}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ghost")));
    EXPECT_EQ(Scale(), 3);
}

TEST_F(Animation, TracksMoveAndTurnObjectsInSpaceAndHoldAtAPlayedTimeWhileStill) {
    Animator& animator = Make(R"("speed": 0, "states": {"idle": {}, "scroll": {"length": 2, "ease": "linear",
        "box.position": [[0, 0, 0], [2, 0, 4]], "frame.eulerAngles": {"0": [0, 0, 0], "2": [0, 90, 0]}}})");
    // The played time is a fraction of the length, not seconds: 0.25 of the two-second clip gives
    // a quarter of the way, (0.5, 0, 1), and a quarter of 90 degrees. Going back from 1 to 0 shows
    // that the playing state can be set to an earlier time.
    const std::tuple<float, Vec3, float> cases[] = {{0.25f, {0.5f, 0, 1}, 22.5f}, {1, {2, 0, 4}, 90}, {0, {}, 0}};
    for (auto [at, position, yaw] : cases) {
        animator.Play("scroll", 0, at);
        RunFrames(5);
        EXPECT_EQ(box->LocalPosition(), position) << at;
        EXPECT_NEAR(box->Parent()->LocalEulerAngles().y, yaw, 1e-3) << at;
    }
}

TEST_F(Animation, AnInactiveTargetIsMovedAndTheClipReplaysOnceTheAnimatorIsEnabledAgain) {
    // As a fly-in does: its last event switches the animator off, and its path is put away until the next time.
    Animator& animator = Make(R"("states": {"idle": {}, "fly": {"length": 1, "ease": "linear",
        "box.position": [[0, 0, 0], [4, 0, 0]], "events": {"0.9": "finish"}}})");
    animator.OnEvent.Add([&](const std::string& text) {
        if (text == "finish") {
            animator.SetEnabled(false);
            box->SetActive(false);
        }
    });

    // The box is inactive while its path plays, and both its local and world positions must follow
    // all the same. Each later round has to begin at the start again: half a second in, x is 2,
    // although the round before stopped at 3.6.
    for (int round = 0; round < 3; ++round) {
        box->SetActive(false);
        if (round > 0)
            animator.SetEnabled(true);
        animator.SetTrigger("fly");
        RunFrames(15);
        EXPECT_NEAR(box->LocalPosition().x, 2, 0.1f) << round;
        EXPECT_NEAR(box->Position().x, 2, 0.1f) << round;
        RunSeconds(1);
        // The event at 0.9 switches the animator off, so the box stays at nine tenths of the way
        // to 4.
        EXPECT_NEAR(box->LocalPosition().x, 3.6f, 0.1f) << round;
        EXPECT_FALSE(animator.Enabled()) << round;
    }
    EXPECT_EQ(std::ranges::count(heard, "finish"), 3);
}

/// An animator over a skeleton of one bone, whose clips carry it forward by 1 m a step: walking a step a second, and
/// running two.
class SkeletalAnimation : public Animation {
protected:
    SkeletalAnimation() {
        Skeleton skeleton{.bones = {{.name = "hip"}}};
        // A clip with one bone track of two keys, from the origin to the given distance along z.
        // With 0 metres the bone stays in place, as for "Idle" and "Talk".
        const auto stride = [](std::string name, float length, float metres) {
            return SkeletalClip{
                std::move(name), length, {{.times = {0, length}, .values = {Vec4(0), {0, 0, metres, 0}}}}};
        };
        skeleton.clips = {stride("Idle", 2, 0), stride("Walk", 1, 1), stride("Run", 0.5f, 1), stride("Talk", 0.5f, 0)};
        // Has to be stored before an animator that names this file is spawned.
        Service<MemorySource>().files["leg.glb"] = WriteGlb({}, &skeleton);
    }

    // Starts in "Idle" with speed 0. "Move" blends by speed between standing at 0, walking at 0.5
    // and running at 1. The two conditions leave out 0.1 itself.
    Animator& MakeWalker() {
        Animator& animator = Make(R"("skeleton": "leg.glb", "parameters": {"Speed": 0}, "states": {
            "Idle": {"clip": "Idle", "loop": true, "when": "Speed < 0.1", "from": "Move"},
            "Move": {"blend": "Speed", "loop": true, "when": "Speed > 0.1", "from": ["Idle", "Talk"], "motions": [
                {"clip": "Idle"}, {"clip": "Walk", "at": 0.5, "events": {"0.25": "walk", "0.75": "walk"}},
                {"clip": "Run", "at": 1, "events": {"0.2": "run"}}]},
            "Talk": {"clip": "Talk", "from": "Idle", "next": "Idle"}})");
        animator.StateMachine.OnEnd.Add(
            [this](const auto& state) { heard.push_back("end " + std::string(state.name)); });
        return animator;
    }

    static float Hip(const Animator& animator) { return animator.BoneMatrices()[0][3].z; }
};

TEST_F(SkeletalAnimation, AParameterBeyondABoundOrATriggerChangesState) {
    Animator& animator = MakeWalker();
    // At exactly 0.1 neither condition holds, so the current state stays: "Idle" on the way up and
    // "Move" on the way down.
    const std::pair<float, const char*> speeds[] = {
        {0.05f, "Idle"}, {0.1f, "Idle"}, {0.2f, "Move"}, {0.1f, "Move"}, {0.09f, "Idle"}};
    for (auto [speed, state] : speeds) {
        animator.SetFloat("Speed", speed);
        RunFrames();
        EXPECT_TRUE(animator.IsIn(state)) << speed;
    }

    heard.clear();
    // The speed is still 0.09, so the machine is in "Idle", the one state from which "Talk" may
    // start. The end of a clip is reported before the state is left.
    animator.SetTrigger("Talk");
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("-Idle", "+Talk", "end Talk", "-Talk", "+Idle"));
}

TEST_F(SkeletalAnimation, MovingClipsKeepInStepWithTheSpeedAndRaiseTheirEventsOncePerStep) {
    // The steps per second are twice the speed. At 0.4 that is 0.8 cycles a second, so five
    // seconds make four cycles with two walk events each. At 0.75 it is 1.5, so 2.4 seconds make
    // 3.6 cycles; walk and run weigh the same there, yet only the run's events are raised.
    const std::tuple<float, double, std::vector<std::string>> cases[] = {
        {0.5f, 2, std::vector<std::string>(4, "walk")},
        {0.4f, 5, std::vector<std::string>(8, "walk")},
        {1, 2, std::vector<std::string>(4, "run")},
        {0.75f, 2.4, std::vector<std::string>(4, "run")},
    };
    for (const auto& [speed, seconds, events] : cases) {
        Animator& animator = MakeWalker();
        animator.SetFloat("Speed", speed);
        RunSeconds(seconds);
        std::erase_if(heard, [](const std::string& text) { return text.starts_with('+') || text.starts_with('-'); });
        EXPECT_EQ(heard, events) << speed;
        heard.clear();
        // Otherwise this walker would go on adding its events to the list of the next case.
        DestroyImmediate(animator.Object());
    }
}

TEST_F(SkeletalAnimation, APlayedTimeHoldsTheBonesWhileTheSpeedIsNought) {
    Animator& animator = MakeWalker();
    animator.speed = 0;
    // Without this the speed of 0 would send the animator from "Move" back to "Idle".
    animator.SetFloat("Speed", 1);
    animator.Play("Move", -1, 0.5f);
    RunFrames(10);
    EXPECT_TRUE(animator.IsIn("Move"));
    EXPECT_FLOAT_EQ(Hip(animator), 0.5f);

    animator.speed = 1;
    RunSeconds(0.1);
    // Running makes two cycles a second, so 0.1 seconds add 0.2 of a one-metre stride to the 0.5
    // held before.
    EXPECT_NEAR(Hip(animator), 0.7f, 1e-4);
}

}  // namespace
}  // namespace plinth
