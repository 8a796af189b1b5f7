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

    const std::size_t slash = path.find('/');
    const Ref<SceneObject> first = root.FindDescendant(path.substr(0, slash));
    return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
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
        for (std::size_t i = 0; i < awake.size(); ++i)
            if (Animator* animator = awake[i].Get(); animator && animator->IsActiveAndEnabled())
                Guarded([&] { animator->Step(Time::Delta()); });

        std::erase_if(awake, [](const Ref<Animator>& animator) {
            return !animator || !(animator->awake = animator->IsPlaying());
        });
    }
};

bool AnimatorStateInfo::IsName(std::string_view path) const {
    return path == name || path == fmt::format("{}.{}", layer, name);
}

void Animator::SetTrigger(std::string_view trigger) {
    ResetTrigger(trigger);

    bool known = false;
    for (Playhead& head : playheads) {
        if (head.layer->HasTrigger(trigger)) {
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

void Animator::Play(std::string_view stateName) {
    for (Playhead& head : playheads) {
        if (const AnimatorState* state = head.layer->FindState(stateName)) {
            ++interruptions;
            if (Leave(head))
                Enter(head, *state);
            return Wake();
        }
    }
    Log::Warning("The animator of {} has no state \"{}\"", Object().Path(), stateName);
}

void Animator::Rebind() {
    ++interruptions;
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
    return IsActiveAndEnabled() && std::ranges::any_of(playheads, [](const Playhead& head) {
               return !head.ended || std::ranges::any_of(head.triggers, [&](const std::string& trigger) {
                   return head.layer->Follow(trigger, *head.state);
               });
           });
}

void Animator::Describe(Fields& fields) {
    fields.CopyOnly(layers);
    fields.ReadOnly("states", [this](const FieldValue& states) {
        layers = std::make_shared<std::vector<AnimatorLayer>>(1, AnimatorLayer::From("Base Layer", states));
    });
    fields.ReadOnly("layers", [this](const FieldValue& from) {
        auto all = layers ? *layers : std::vector<AnimatorLayer>();
        for (const auto& [name, states] : from.Members())
            all.push_back(AnimatorLayer::From(name, states));
        layers = std::make_shared<std::vector<AnimatorLayer>>(std::move(all));
    });
}

void Animator::OnFieldsSet() {
    playheads.clear();
    if (layers)
        for (const AnimatorLayer& layer : *layers)
            playheads.push_back({.layer = &layer, .state = &layer.states.front()});
}

AnimatorStateInfo Animator::Playhead::Info() const {
    const AnimationClip& clip = state->clip;
    return {layer->name, state->name, clip.length, clip.loop, clip.length > 0 ? time / clip.length : 1};
}

const AnimatorState* Animator::Playhead::TakeTrigger() {
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        if (const AnimatorState* triggered = layer->Follow(*trigger, *state)) {
            triggers.erase(trigger);
            return triggered;
        }
    }
    return nullptr;
}

bool Animator::Enter(Playhead& head, const AnimatorState& state) {
    const AnimationClip& clip = state.clip;
    head.state = &state;
    head.time = 0;
    head.eventsRaised = 0;
    head.ended = clip.length == 0 && clip.events.empty() && state.next.empty();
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
    head.ended = !state.clip.loop && head.time >= state.clip.length;
    if (!Show(head) || !RaiseEvents(head))
        return false;

    StateMachine.OnUpdate.Raise(head.Info());
    if (interruptions != before)
        return false;
    return !head.ended || state.next.empty() || (Leave(head) && Enter(head, *head.layer->FindState(state.next)));
}

bool Animator::RaiseEvents(Playhead& head) {
    const AnimationClip& clip = head.state->clip;
    const unsigned before = interruptions;
    while (!clip.events.empty() && interruptions == before) {
        const std::size_t round = head.eventsRaised / clip.events.size();
        const AnimationClip::TimedEvent& event = clip.events[head.eventsRaised % clip.events.size()];
        if ((round > 0 && !clip.loop) || float(round) * clip.length + std::min(event.time, clip.length) > head.time)
            break;
        ++head.eventsRaised;
        OnEvent.Raise(event.text);
    }
    return interruptions == before;
}

bool Animator::Show(Playhead& head) {
    const AnimationClip& clip = head.state->clip;
    const float time = clip.loop ? Repeat(head.time, clip.length) : head.time >= clip.length ? Infinity : head.time;
    const unsigned before = interruptions;
    for (std::size_t i = 0; interruptions == before && i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        if (const Binding& binding = head.bindings[i]; binding.target)
            SetAnimatedValue(*binding.target, track.property,
                             track.Sample(time, clip.length, clip.ease, binding.start));
    }
    return interruptions == before;
}

void Animator::Step(float seconds) {
    for (Playhead& head : playheads) {
        if (const AnimatorState* triggered = head.TakeTrigger(); triggered && !(Leave(head) && Enter(head, *triggered)))
            return;
        if (!head.ended && !Advance(head, seconds))
            return;
    }
}

void Animator::Wake() {
    if (!awake && IsPlaying()) {
        awake = true;
        Service<System>().awake.emplace_back(this);
    }
}

void RegisterAnimationComponents() {
    RegisterContentComponents<Animator>();
}

}  // namespace plinth::inline engine
