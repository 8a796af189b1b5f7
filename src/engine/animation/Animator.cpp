/*
 * Runs layered state machines on an object: a playhead for each layer sets properties through
 * tracks and blends skeletal clips into a shared pose. Wake puts an animator on the system's list,
 * which is stepped in the Animation phase and sheds those at rest. A step takes a trigger, then a
 * condition, then advances time and raises events. Listeners may call Play or Rebind in the middle
 * of this, so both raise `interruptions`; code that calls out compares the count and returns
 * false, and its callers then drop the work they had begun.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedValue.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <algorithm>

namespace plinth::inline engine {
namespace {

Ref<SceneObject> FindTarget(SceneObject& root, std::string_view path) {
    if (path.empty())
        return root;
    if (Ref<SceneObject> child = root.FindChild(path))
        return child;

    // The first part of a path may lie at any depth: for "Panel/Icon", a descendant "Panel" is
    // sought and then "Icon" from there. Without a slash, the descendant is itself the answer.
    const std::size_t slash = path.find('/');
    const Ref<SceneObject> first = root.FindDescendant(path.substr(0, slash));
    return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
}

BonePose Mixed(const BonePose& a, const BonePose& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.rotation, b.rotation, t), Lerp(a.scale, b.scale, t)};
}

/// Whether a fraction of a step lies in (from, to], where `to` may have wrapped round past 1.
bool Crossed(float fraction, float from, float to) {
    // The start is left out and the end included, so an event on the border of two frames is
    // raised once. From 0.9 to 0.1, both 0.95 and 0.05 are crossed, but 0.5 is not.
    return from <= to ? fraction > from && fraction <= to : fraction > from || fraction <= to;
}

}  // namespace

/// Steps the animators that have something to do, so that thousands of resting ones cost nothing.
class Animator::System : public Tracked {
public:
    System() { Engine::Current().On(FramePhase::Animation).Add(this, &System::Step); }

    std::vector<Ref<Animator>> awake;

private:
    void Step() {
        // By index, since a clip may wake further animators.
        const float seconds = Time::Delta();
        // The size is read anew each round, so an animator woken during the loop is stepped in the
        // same frame.
        for (std::size_t i = 0; i < awake.size(); ++i)
            if (Animator* animator = awake[i].Get(); animator && animator->IsActiveAndEnabled())
                Guarded([&] { animator->Step(seconds); });

        // The flag is written back as the list is swept, so that it agrees with the list and Wake
        // can add the animator again. A disabled animator leaves the list too.
        std::erase_if(awake, [](const Ref<Animator>& animator) {
            return !animator || !(animator->awake = animator->IsPlaying());
        });
    }
};

bool AnimatorStateInfo::IsName(std::string_view path) const {
    return path == name || path == fmt::format("{}.{}", layer, name);
}

void Animator::SetTrigger(std::string_view trigger) {
    // Removing it first keeps a trigger from being held twice, which would fire a second
    // transition later.
    ResetTrigger(trigger);

    bool known = false;
    for (Playhead& head : playheads) {
        if (head.layer->HasTrigger(trigger)) {
            // It stays here until the layer is in a state that follows it, or until it is reset.
            head.triggers.emplace_back(trigger);
            known = true;
        }
    }
    if (!known)
        Log::Warning("The animator of {} has no trigger \"{}\"", Object().Path(), trigger);
    Wake();
}

void Animator::ResetTrigger(std::string_view trigger) {
    for (Playhead& head : playheads)
        std::erase(head.triggers, trigger);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    for (std::size_t i = 0; i < playheads.size(); ++i) {
        Playhead& head = playheads[i];
        // A negative layer means any, and the first one that has the state plays it.
        if (layer >= 0 && std::size_t(layer) != i)
            continue;
        if (const AnimatorState* state = head.layer->FindState(stateName)) {
            // Raised before Leave and Enter note the count, so that calls already under way give
            // up while this change of state goes through.
            ++interruptions;
            if (Leave(head))
                Enter(head, *state, normalizedTime);
            return Wake();
        }
    }
    Log::Warning("The animator of {} has no state \"{}\"", Object().Path(), stateName);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const auto found = std::ranges::find(parameters, parameter, &std::pair<std::string, float>::first);
    if (found == parameters.end())
        return Log::ErrorOnce(fmt::format("The animator of {} has no parameter \"{}\"", Object().Path(), parameter));
    found->second = value;
    Wake();
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &std::pair<std::string, float>::first);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Rebind() {
    ++interruptions;
    // All layers are cleared before the first is entered, so a trigger that a listener sets during
    // Enter is kept.
    for (Playhead& head : playheads)
        head.triggers.clear();
    for (Playhead& head : playheads)
        Enter(head, head.layer->states.front());
    Wake();
}

bool Animator::IsIn(std::string_view stateName) const {
    return std::ranges::any_of(playheads, [&](const Playhead& head) { return head.Info().IsName(stateName); });
}

bool Animator::IsPlaying() const {
    return IsActiveAndEnabled() && std::ranges::any_of(playheads, [this](const Playhead& head) {
               // A held trigger counts only if the current state follows it; otherwise an animator
               // at rest would be stepped for nothing.
               return !head.ended || ConditionMet(head) ||
                      std::ranges::any_of(head.triggers, [&](const std::string& trigger) {
                          return head.layer->Follow(trigger, *head.state);
                      });
           });
}

void Animator::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("speed", speed);
    fields.CopyOnly(parameters);
    fields.ReadOnly("parameters", [this](const FieldValue& from) {
        parameters.clear();
        for (const auto& [name, value] : from.Members())
            parameters.emplace_back(name, value.As<float>());
    });
    fields.CopyOnly(layers);
    fields.ReadOnly("states", [this](const FieldValue& states) {
        layers = std::make_shared<std::vector<AnimatorLayer>>(1, AnimatorLayer::From("Base Layer", states));
    });
    fields.ReadOnly("layers", [this](const FieldValue& from) {
        // Works on a copy, since the vector may be shared with other animators. Layers already
        // present, such as the one from "states", keep their places in front.
        auto all = layers ? *layers : std::vector<AnimatorLayer>();
        for (const auto& [name, states] : from.Members())
            all.push_back(AnimatorLayer::From(name, states));
        layers = std::make_shared<std::vector<AnimatorLayer>>(std::move(all));
    });
}

void Animator::OnFieldsSet() {
    // Playheads point into the layers' vector and must be made again when it is replaced. Each
    // layer needs at least one state, and bindings stay empty until Enter fills them.
    playheads.clear();
    if (layers)
        for (const AnimatorLayer& layer : *layers)
            playheads.push_back({.layer = &layer, .state = &layer.states.front()});

    pose = skeleton ? skeleton->RestPose() : std::vector<BonePose>();
    blended = fadeFrom = pose;
    bones.assign(pose.size(), Mat4(1));
    if (skeleton)
        skeleton->ToModelSpace(pose, bones);
    ++poseVersion;
}

AnimatorStateInfo Animator::Playhead::Info() const {
    // Time is not wrapped, so 2.5 means halfway through the third round of a loop. A state without
    // length counts as complete.
    return {layer->name, state->name, length, state->clip.loop, length > 0 ? time / length : 1};
}

const AnimatorState* Animator::Playhead::TakeTrigger() {
    // The oldest trigger that the current state follows wins; the others stay for later states.
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        if (const AnimatorState* triggered = layer->Follow(*trigger, *state)) {
            triggers.erase(trigger);
            return triggered;
        }
    }
    return nullptr;
}

// Shows the first moment of the state at once. False means that a listener has moved the animator
// on, and the caller must leave the head alone.
bool Animator::Enter(Playhead& head, const AnimatorState& state, float normalizedTime) {
    const AnimationClip& clip = state.clip;
    const SkeletalClip* skeletal = state.motions.empty() ? nullptr : ClipOf(state.motions.front());
    head.state = &state;
    head.length = !state.lengthOfClip ? clip.length : skeletal ? skeletal->length : 0;
    head.time = normalizedTime * head.length;
    head.phase = Repeat(normalizedTime, 1);
    // Starting part of the way in skips what lies before.
    head.eventsRaised = head.time > 0 ? std::size_t(std::ranges::count_if(
                                            clip.events, [&](const auto& event) { return event.time <= head.time; }))
                                      : 0;
    // A state without length still needs one Advance if it has events, motions or a next state;
    // with none of these it rests from the start.
    head.ended = head.length == 0 && clip.events.empty() && state.next.empty() && state.motions.empty();
    head.sinceEntered = 0;
    head.fade = state.motions.empty() ? 0 : state.fade;
    // Saved before Show overwrites the pose. A fade that is cut short thus goes on from what was
    // last visible.
    if (head.fade > 0)
        std::ranges::copy(pose, fadeFrom.begin());
    // Start values are read for all tracks before Show changes any of them. A binding left without
    // a target is passed over later.
    head.bindings.assign(clip.tracks.size(), {});
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        if (const Ref<SceneObject> target = FindTarget(Object(), track.target))
            Guarded([&] { head.bindings[i] = {target, GetAnimatedValue(*target, track.property)}; });
        else
            Log::ErrorOnce(fmt::format("The animator of {} finds no \"{}\"", Object().Path(), track.target));
    }

    const unsigned before = interruptions;
    if (Show(head))
        StateMachine.OnEnter.Raise(head.Info());
    return interruptions == before;
}

bool Animator::Leave(Playhead& head) {
    const unsigned before = interruptions;
    // Otherwise something that was fading out would stay active, unseen and in the way of touches.
    const std::vector<AnimationTrack>& tracks = head.state->clip.tracks;
    // A head that has ended has already shown its last keys, so only an unfinished one needs this.
    for (std::size_t i = 0; !head.ended && interruptions == before && i < tracks.size(); ++i)
        if (tracks[i].property == AnimatedProperty::Active && head.bindings[i].target)
            SetAnimatedValue(*head.bindings[i].target, AnimatedProperty::Active, tracks[i].keys.back().value);

    if (interruptions == before)
        StateMachine.OnExit.Raise(head.Info());
    return interruptions == before;
}

bool Animator::Advance(Playhead& head, float seconds) {
    const AnimatorState& state = *head.state;
    const unsigned before = interruptions;
    head.time += seconds;
    head.sinceEntered += seconds;
    head.ended = !state.clip.loop && head.time >= head.length;
    // The phase before the move is kept, because motion events are found by the stretch between
    // the two.
    const float phase = head.phase;
    if (!state.blend.empty())
        head.phase = Repeat(head.phase + StepsPerSecond(state) * seconds, 1);
    if (!Show(head) || !RaiseEvents(head) || !RaiseMotionEvents(head, phase, head.phase))
        return false;

    StateMachine.OnUpdate.Raise(head.Info());
    if (interruptions != before)
        return false;
    if (head.ended)
        StateMachine.OnEnd.Raise(head.Info());
    if (interruptions != before)
        return false;
    // The next state has to belong to this layer. It starts at 0, so time beyond the end is not
    // carried over.
    return !head.ended || state.next.empty() || (Leave(head) && Enter(head, *head.layer->FindState(state.next)));
}

bool Animator::RaiseEvents(Playhead& head) {
    const AnimationClip& clip = head.state->clip;
    const unsigned before = interruptions;
    while (!clip.events.empty() && interruptions == before) {
        // The count runs on over all rounds. With two events and five raised, the next is the
        // second event of round 2; at 0.5 in a clip of length 1 it is due at 2.5. An event set
        // after the end is due at the end.
        const std::size_t round = head.eventsRaised / clip.events.size();
        const AnimationClip::TimedEvent& event = clip.events[head.eventsRaised % clip.events.size()];
        if ((round > 0 && !clip.loop) || float(round) * head.length + std::min(event.time, head.length) > head.time)
            break;
        // Counted before the call, since a listener may enter another state, whose fresh count
        // must not be raised.
        ++head.eventsRaised;
        OnEvent.Raise(event.text);
    }
    return interruptions == before;
}

bool Animator::RaiseMotionEvents(Playhead& head, float from, float to) {
    if (head.state->blend.empty() || from == to)
        return true;

    // Only the motion with the greater share raises events, so that two blended walks do not both
    // sound their steps. At exactly half, it is the second.
    const Mix mix = MixOf(*head.state);
    const AnimatorMotion& loudest = mix.t < 0.5f ? *mix.first : *mix.second;
    const SkeletalClip* clip = ClipOf(loudest);
    const unsigned before = interruptions;
    for (std::size_t i = 0; clip && clip->length > 0 && interruptions == before && i < loudest.events.size(); ++i)
        if (Crossed(Repeat(loudest.events[i].time / clip->length, 1), from, to))
            OnEvent.Raise(loudest.events[i].text);
    return interruptions == before;
}

bool Animator::Show(Playhead& head) {
    const AnimationClip& clip = head.state->clip;
    // At the end, tracks are sampled at infinity, so each reaches its last key even if that lies
    // beyond the clip's length: with length 1 and a key at 1.2, the value jumps to that key at 1.
    // The pose gets the length instead.
    const float time = clip.loop && head.length > 0 ? Repeat(head.time, head.length)
                       : head.time >= head.length   ? Infinity
                                                    : head.time;
    Pose(head, std::min(time, head.length));
    const unsigned before = interruptions;
    // Setting a value can run other code, such as when an object is switched on or off. The count
    // is checked before each track because Enter replaces the bindings.
    for (std::size_t i = 0; interruptions == before && i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        if (const Binding& binding = head.bindings[i]; binding.target)
            SetAnimatedValue(*binding.target, track.property,
                             track.Sample(time, clip.length, clip.ease, binding.start));
    }
    return interruptions == before;
}

void Animator::Step(float seconds) {
    seconds *= speed;
    // Later layers write over earlier ones where they share a property. An interruption ends the
    // step for the remaining layers too.
    for (Playhead& head : playheads) {
        // A state entered here is still advanced by this frame's time below.
        if (const AnimatorState* triggered = head.TakeTrigger(); triggered && !(Leave(head) && Enter(head, *triggered)))
            return;
        if (const AnimatorState* met = ConditionMet(head); met && !(Leave(head) && Enter(head, *met)))
            return;
        if (!head.ended && !Advance(head, seconds))
            return;
    }
}

const AnimatorState* Animator::ConditionMet(const Playhead& head) const {
    for (const AnimatorState& state : head.layer->states) {
        // The current state is left out, or a condition that stays true would restart it every
        // frame. An empty `from` allows any state, and the first match in the layer's order wins.
        if (state.when && &state != head.state &&
            (state.from.empty() || std::ranges::find(state.from, head.state->name) != state.from.end()) &&
            state.when->Holds(GetFloat(state.when->parameter)))
            return &state;
    }
    return nullptr;
}

Animator::Mix Animator::MixOf(const AnimatorState& state) const {
    const std::vector<AnimatorMotion>& motions = state.motions;
    const float value = state.blend.empty() ? 0 : GetFloat(state.blend);
    // Motions must be in ascending order of `at`, and there must be at least one. With motions at
    // 0, 2 and 6, a value of 3 mixes the last two with t = 0.25; a value outside the range plays
    // the nearest end alone.
    std::size_t next = 0;
    while (next < motions.size() && motions[next].at <= value)
        ++next;
    if (next == 0 || next == motions.size()) {
        const AnimatorMotion& end = motions[next == 0 ? 0 : next - 1];
        return {&end, &end, 0};
    }
    return {&motions[next - 1], &motions[next], InverseLerp(motions[next - 1].at, motions[next].at, value)};
}

const SkeletalClip* Animator::ClipOf(const AnimatorMotion& motion) const {
    const SkeletalClip* clip = skeleton ? skeleton->FindClip(motion.clip) : nullptr;
    if (!clip)
        Log::ErrorOnce(fmt::format("The animator of {} has no clip \"{}\"", Object().Path(), motion.clip));
    return clip;
}

// The parameter of a blend is taken for a speed, and a motion's `at` for the speed at which its clip was made; the
// feet then stay where they are put at every speed between. A motion at 0 stands, and keeps its own time.
float Animator::StepsPerSecond(const AnimatorState& state) const {
    const float value = GetFloat(state.blend);
    const auto strideOf = [&](const AnimatorMotion& motion) {
        const SkeletalClip* clip = ClipOf(motion);
        // Speed times duration is the ground covered in one round of the clip.
        return clip ? motion.at * clip->length : 0;
    };

    const AnimatorMotion* slower = nullptr;
    for (const AnimatorMotion& motion : state.motions) {
        if (motion.at <= 0)
            continue;
        if (motion.at >= value) {
            // Say one motion at 2 lasts 1 second and another at 6 lasts 0.5: their strides are 2
            // and 3. A value of 4 lies halfway, which gives a stride of 2.5 and 1.6 rounds a
            // second.
            const float stride =
                slower ? Lerp(strideOf(*slower), strideOf(motion), InverseLerp(slower->at, motion.at, value))
                       : strideOf(motion);
            return stride > 0 ? std::max(value, 0.f) / stride : 0;
        }
        slower = &motion;
    }
    // Above the fastest motion its stride stays fixed and the steps only come quicker: 12 over a
    // stride of 3 is 4 rounds a second.
    const float stride = slower ? strideOf(*slower) : 0;
    return stride > 0 ? value / stride : 0;
}

void Animator::SampleMotion(const AnimatorMotion& motion, const Playhead& head, float time,
                            std::span<BonePose> into) const {
    const SkeletalClip* clip = ClipOf(motion);
    if (!clip)
        return;
    // Moving motions of a blend share the phase, so clips of different lengths put their feet down
    // together. A standing one loops by the head's own time, and a state without a blend uses the
    // time it was handed.
    const bool inStep = !head.state->blend.empty() && motion.at > 0;
    const float seconds = !head.state->blend.empty() && !inStep && clip->length > 0 ? Repeat(head.time, clip->length)
                          : inStep                                                  ? head.phase * clip->length
                                                                                    : time;
    clip->Sample(seconds, into);
}

void Animator::Pose(const Playhead& head, float time) {
    if (!skeleton || head.state->motions.empty())
        return;

    const std::vector<Skeleton::Bone>& rest = skeleton->bones;
    // Starting from rest keeps the last frame from showing through in bones that no sample sets.
    // It also means that a later layer with motions replaces the pose of earlier ones.
    for (std::size_t i = 0; i < rest.size(); ++i)
        pose[i] = blended[i] = rest[i].rest;

    const Mix mix = MixOf(*head.state);
    SampleMotion(*mix.first, head, time, pose);
    if (mix.second != mix.first && mix.t > 0) {
        SampleMotion(*mix.second, head, time, blended);
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = Mixed(pose[i], blended[i], mix.t);
    }
    // With a fade of 0.2, the old pose is shown alone at 0 and is half gone at 0.1. Both times run
    // at the animator's speed.
    if (head.fade > 0 && head.sinceEntered < head.fade)
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = Mixed(fadeFrom[i], pose[i], SmoothStep(0, 1, head.sinceEntered / head.fade));

    skeleton->ToModelSpace(pose, bones);
    ++poseVersion;
}

void Animator::Wake() {
    // The flag prevents a second entry in the list, which would step the animator twice a frame.
    if (!awake && IsPlaying()) {
        awake = true;
        Service<System>().awake.emplace_back(this);
    }
}

void RegisterAnimationComponents() {
    RegisterContentComponents<Animator>();
}

}  // namespace plinth::inline engine
