/*
 * Turns the description of a state machine into checked layers of states, and finds the state that
 * a name or trigger leads to. `AnimatorLayer::From` reads the states in order, and each may build
 * on those already read; the readers above it produce tracks, motions, events and conditions. Bad
 * input ends in `Fail`, and the code after such a call relies on it not returning. The lookups
 * return pointers into `states`, which hold as long as that vector is not changed.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/assets/Fields.h"

#include <algorithm>
#include <charconv>

namespace plinth::inline engine {
namespace {

constexpr float DefaultLength = 0.25f;

bool Holds(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::vector<std::string> ReadNames(const FieldValue& from) {
    return from.IsList() ? from.As<std::vector<std::string>>() : std::vector{from.Text()};
}

/// Reads {"0.2": ..., "1": ...}.
std::vector<std::pair<float, FieldValue>> ReadTimeline(const FieldValue& from) {
    std::vector<std::pair<float, FieldValue>> timeline;
    for (const auto& [text, value] : from.Members()) {
        float time = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
        // The whole text must be a number, so "0.2s" fails. `from_chars` also accepts "inf" and
        // "nan", which `isfinite` keeps out.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(time) || time < 0)
            value.Fail("expected a time in seconds");
        // Equal times fail too. `NaturalLength` counts on this order when it takes the last key or
        // event for the latest.
        if (!timeline.empty() && time <= timeline.back().first)
            value.Fail("the times must be in order");
        timeline.emplace_back(time, value);
    }
    return timeline;
}

Vec4 ReadValue(const FieldValue& from, AnimatedProperty property) {
    if (property == AnimatedProperty::Position || property == AnimatedProperty::EulerAngles)
        return Vec4(from.As<Vec3>(), 0);
    if (property != AnimatedProperty::Color)
        return Vec4(property == AnimatedProperty::Active ? float(from.As<bool>()) : from.As<float>());
    const auto color = from.As<Color>();
    return {color.r, color.g, color.b, color.a};
}

/// Reads "Speed > 0.1" or "Speed < 0.1".
AnimatorCondition ReadCondition(const FieldValue& from) {
    const std::string text = from.Text();
    // The first sign splits the text. "Speed >= 1" fails below, since what follows the sign is "=
    // 1", which is no number.
    const std::size_t sign = text.find_first_of("<>");
    if (sign == text.npos)
        from.Fail("expected \"parameter > number\" or \"parameter < number\"");

    // Strips spaces only. The results are views into `text`, so the parameter is copied on return.
    const auto trimmed = [](std::string_view part) {
        const std::size_t first = part.find_first_not_of(' '), last = part.find_last_not_of(' ');
        return first == part.npos ? std::string_view() : part.substr(first, last - first + 1);
    };
    const std::string_view parameter = trimmed(std::string_view(text).substr(0, sign));
    const std::string_view number = trimmed(std::string_view(text).substr(sign + 1));
    float bound = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), bound);
    if (parameter.empty() || error != std::errc() || end != number.data() + number.size())
        from.Fail("expected \"parameter > number\" or \"parameter < number\"");
    return {std::string(parameter), text[sign] == '>', bound};
}

std::vector<AnimationClip::TimedEvent> ReadEvents(const FieldValue& from) {
    std::vector<AnimationClip::TimedEvent> events;
    for (const auto& [time, text] : ReadTimeline(from))
        events.push_back({time, text.Text()});
    return events;
}

/// Reads [{"clip": "Walk", "at": 0.75, "events": {...}}, ...].
std::vector<AnimatorMotion> ReadMotions(const FieldValue& from) {
    std::vector<AnimatorMotion> motions;
    for (const FieldValue& element : from.Elements()) {
        AnimatorMotion& motion = motions.emplace_back();
        for (const auto& [key, value] : element.Members()) {
            if (key == "clip")
                motion.clip = value.Text();
            else if (key == "at")
                motion.at = value.As<float>();
            else if (key == "events")
                motion.events = ReadEvents(value);
            else
                value.Fail("there is no such field");
        }
        if (motion.clip.empty())
            element.Fail("a motion needs a clip");
        // `at` starts as 0, so two motions that both leave it out fail here, as 0 <= 0.
        if (motions.size() > 1 && motion.at <= motions[motions.size() - 2].at)
            element.Fail("the motions must be in order of \"at\"");
    }
    if (motions.empty())
        from.Fail("a blend needs a motion");
    return motions;
}

// An object gives keys in seconds; anything else gives a relative track, whose keys lie from 0 to
// 1. The name is split at its last dot, so the target may itself contain dots.
AnimationTrack ReadTrack(const std::string& key, const FieldValue& from) {
    const std::size_t dot = key.rfind('.');
    const auto property = ParseEnum<AnimatedProperty>(key.substr(dot + 1));
    if (!property)
        from.Fail("this property cannot be animated");

    AnimationTrack track{.target = key.substr(0, dot), .property = *property, .relative = !from.IsObject()};
    const std::vector<FieldValue> list = from.IsList() ? from.Elements() : std::vector<FieldValue>();
    // Tells one vector from a list of them by the last element: [1, 2, 3] is a single position,
    // while [[0, 0, 0], [1, 0, 0]] is two keys.
    const bool isOneValue = IsVector(*property) && !list.empty() && list.back().IsNumber();
    if (from.IsObject()) {
        for (const auto& [time, value] : ReadTimeline(from))
            track.keys.push_back({time, ReadValue(value, *property)});
    } else if (list.size() > 1 && !isOneValue) {
        // Spreads the values evenly: three land at 0, 0.5 and 1. The branch needs at least two, so
        // the divisor is never 0.
        for (const FieldValue& value : list)
            track.keys.push_back({float(track.keys.size()) / float(list.size() - 1), ReadValue(value, *property)});
    } else {
        const Vec4 value = ReadValue(from, *property);
        // A single value gets its key at the end, except that Active set to true gets it at the
        // start; Active set to false waits for the end.
        const bool switchesOn = property == AnimatedProperty::Active && value.x != 0;
        track.keys.push_back({switchesOn ? 0.f : 1.f, value});
    }
    if (track.keys.empty())
        from.Fail("a track needs a key");
    return track;
}

// Keeps at most one track for each pair of target and property: a later one replaces the earlier,
// which is how a state overrides what it took over by "like".
void Put(AnimationClip& clip, AnimationTrack track) {
    std::erase_if(clip.tracks, [&](const AnimationTrack& other) {
        return other.target == track.target && other.property == track.property;
    });
    clip.tracks.push_back(std::move(track));
}

// Relative tracks do not count, since their keys are not in seconds. Keys at 0.2 and 1 with a last
// event at 1.5 give 1.5; a lone relative track gives `DefaultLength`; a clip with neither tracks
// nor events gives 0.
float NaturalLength(const AnimationClip& clip) {
    float length = clip.events.empty() ? 0 : clip.events.back().time;
    for (const AnimationTrack& track : clip.tracks)
        if (!track.relative)
            length = std::max(length, track.keys.back().time);
    return length > 0 || clip.tracks.empty() ? length : DefaultLength;
}

AnimatorState ReadState(const std::string& name, const FieldValue& from, const AnimatorLayer& earlier) {
    AnimatorState state{.name = name, .triggers = {name}};
    AnimationClip& clip = state.clip;
    std::optional<float> length;

    auto members = from.Members();
    // Moves "like" to the front, so the state's own fields override what it copies, wherever
    // "like" is written.
    std::ranges::stable_partition(members, [](const auto& member) { return member.first == "like"; });
    for (const auto& [key, value] : members) {
        if (key == "like") {
            // Models apply in turn, so the last one's length and ease win. Triggers, events,
            // motions and looping are not copied.
            for (const std::string& modelName : ReadNames(value)) {
                // Only states read before this one can be found, so states cannot copy each other
                // in a circle.
                const AnimatorState* model = earlier.FindState(modelName);
                if (!model)
                    value.Fail("there is no earlier state \"" + modelName + "\"");
                length = model->clip.length;
                clip.ease = model->clip.ease;
                for (const AnimationTrack& track : model->clip.tracks)
                    Put(clip, track);
            }
        } else if (key == "length") {
            if ((length = value.As<float>()) < 0)
                value.Fail("a length cannot be negative");
        } else if (key == "ease") {
            Read(value, clip.ease);
        } else if (key == "loop") {
            Read(value, clip.loop);
        } else if (key == "on") {
            state.triggers = ReadNames(value);
        } else if (key == "from") {
            state.from = ReadNames(value);
        } else if (key == "next") {
            state.next = value.Text();
        } else if (key == "events") {
            clip.events = ReadEvents(value);
        } else if (key == "clip") {
            state.motions = {{.clip = value.Text()}};
        } else if (key == "motions") {
            state.motions = ReadMotions(value);
        } else if (key == "blend") {
            state.blend = value.Text();
        } else if (key == "fade") {
            if ((state.fade = value.As<float>()) < 0)
                value.Fail("a fade cannot be negative");
        } else if (key == "when") {
            state.when = ReadCondition(value);
        } else if (key.find('.') != key.npos) {
            Put(clip, ReadTrack(key, value));
        } else {
            value.Fail("there is no such field");
        }
    }

    if (state.motions.size() > 1 && state.blend.empty())
        from.Fail("motions blend by a \"blend\" parameter");
    // True when no length was given or copied and there are motions. `clip.length` may then be 0,
    // which the loop check below lets pass.
    state.lengthOfClip = !length && !state.motions.empty();
    clip.length = length.value_or(NaturalLength(clip));
    if (clip.loop && clip.length == 0 && !state.lengthOfClip)
        from.Fail("a loop needs a length");
    return state;
}

}  // namespace

AnimatorLayer AnimatorLayer::From(std::string name, const FieldValue& states) {
    AnimatorLayer layer{.name = std::move(name)};
    for (const auto& [stateName, state] : states.Members())
        layer.states.push_back(ReadState(stateName, state, layer));
    if (layer.states.empty())
        states.Fail("a layer needs a state");

    // Used once all states have been read, so "from" and "next" may name a later state or the
    // state itself, unlike "like".
    const auto requireState = [&](const std::string& stateName) {
        if (!layer.FindState(stateName))
            states.Fail("there is no state \"" + stateName + "\"");
    };
    for (const AnimatorState& state : layer.states) {
        std::ranges::for_each(state.from, requireState);
        if (!state.next.empty())
            requireState(state.next);
    }
    return layer;
}

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

// Ignores `from`: a trigger can be known here and still lead nowhere in `Follow`.
bool AnimatorLayer::HasTrigger(std::string_view trigger) const {
    return std::ranges::any_of(states, [&](const AnimatorState& state) { return Holds(state.triggers, trigger); });
}

// The first match in the order of `states` wins, so an unrestricted state hides later ones that
// share its trigger. An empty `from` matches `current` itself too.
const AnimatorState* AnimatorLayer::Follow(std::string_view trigger, const AnimatorState& current) const {
    for (const AnimatorState& state : states)
        if (Holds(state.triggers, trigger) && (state.from.empty() || Holds(state.from, current.name)))
            return &state;
    return nullptr;
}

}  // namespace plinth::inline engine
