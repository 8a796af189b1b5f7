/*
 * Turns JSON values into typed fields and copies described fields between objects.
 * `FieldValue::As` picks a `Read` overload, which checks the value through the accessors here and
 * may call `As` again for nested parts. Each nested value extends the path in `where`, so that
 * `Fail` can say which piece was wrong. `Fields` applies such reads by key, but copies by position
 * in the list.
 */
#include "engine/assets/Fields.h"

#include "engine/assets/Json.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline engine {

namespace {

std::vector<float> Numbers(const FieldValue& from, std::size_t fewest, std::size_t most) {
    auto numbers = from.As<std::vector<float>>();
    if (numbers.size() < fewest || numbers.size() > most)
        from.Fail("the list has the wrong length");
    return numbers;
}

// A single number fills every component, so 2 read into a `Vec3` gives (2, 2, 2). The copy writes
// on from `x`, which relies on the components lying next to each other in memory.
template <class V>
void ReadVector(const FieldValue& from, V& value) {
    const auto numbers =
        from.IsNumber() ? std::vector(V::length(), from.As<float>()) : Numbers(from, V::length(), V::length());
    std::ranges::copy(numbers, &value.x);
}

}  // namespace

void FieldValue::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", where, problem));
}

bool FieldValue::IsNull() const {
    return json->is_null();
}

bool FieldValue::IsText() const {
    return json->is_string();
}

bool FieldValue::IsNumber() const {
    return json->is_number();
}

bool FieldValue::IsList() const {
    return json->is_array();
}

bool FieldValue::IsObject() const {
    return json->is_object();
}

const std::string& FieldValue::Text() const {
    if (!IsText())
        Fail("expected a text");
    return json->get_ref<const std::string&>();
}

double FieldValue::Number() const {
    if (!IsNumber())
        Fail("expected a number");
    return json->get<double>();
}

std::vector<FieldValue> FieldValue::Elements() const {
    if (!IsList())
        Fail("expected a list");
    std::vector<FieldValue> elements;
    // The size before insertion is the index of the new element, so the third element of `keys` is
    // reported as `keys[2]`. Elements point into the parsed JSON and must not outlive it.
    for (const Json& element : *json)
        elements.emplace_back(element, *source, fmt::format("{}[{}]", where, elements.size()), object);
    return elements;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
    if (!IsObject())
        Fail("expected an object");
    std::vector<std::pair<std::string, FieldValue>> members;
    for (const auto& member : json->items())
        members.emplace_back(member.key(), FieldValue(member.value(), *source, where + "." + member.key(), object));
    return members;
}

// A text ending in `.json` names a template, even when there is an object to search from. Any
// other text is a path among the objects around `object`.
SceneObject& FieldValue::Target() const {
    const std::string& path = Text();
    if (path.ends_with(".json"))
        return source->Template(path);
    if (!object)
        Fail("only a template can refer to an object");

    Ref<SceneObject> top = object;
    while (top->Parent())
        top = top->Parent();

    // "/" is the topmost object, and "/a" is looked up from there. Without the slash, a child at
    // that path wins over a deeper descendant of that name.
    Ref<SceneObject> found;
    if (path.starts_with('/'))
        found = path == "/" ? top : top->FindChild(path.substr(1));
    else if (!(found = object->FindChild(path)))
        found = object->FindDescendant(path);
    if (!found || !found->IsWithin(*top))
        Fail(fmt::format("there is no object \"{}\"", path));
    return *found;
}

// With no `copy` function, `CopyFrom` skips this entry.
void Fields::ReadOnly(std::string_view name, std::function<void(const FieldValue&)> read) {
    list.push_back({.name = name, .read = std::move(read)});
}

// Keys are all checked before the first field is set. An empty key is refused explicitly because
// `CopyOnly` entries have empty names and would match it. Fields that the object leaves out keep
// their values.
void Fields::ReadFrom(const FieldValue& object) const {
    const auto members = object.Members();
    for (const auto& [key, value] : members)
        if (key.empty() || std::ranges::find(list, key, &Field::name) == list.end())
            value.Fail("there is no such field");

    for (const Field& field : list)
        for (const auto& [key, value] : members)
            if (key == field.name)
                field.read(value);
}

// Entries are paired by index, so both lists must come from the same sequence of `Describe` calls.
// `original` may be this very list: then nothing is assigned and only references are remapped.
void Fields::CopyFrom(const Fields& original, const CloneMap& map) const {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].copy)
            list[i].copy(list[i].value, original.list.at(i).value, map);
}

void Read(const FieldValue& from, bool& value) {
    if (!from.Raw().is_boolean())
        from.Fail("expected true or false");
    value = from.Raw().get<bool>();
}

// Rounding must not change the number: 2.0 is accepted, 2.5 is not.
void Read(const FieldValue& from, int& value) {
    value = RoundToInt(from.Number());
    if (value != from.Number())
        from.Fail("expected a whole number");
}

void Read(const FieldValue& from, float& value) {
    if (std::abs(from.Number()) > std::numeric_limits<float>::max())
        from.Fail("the number is too large");
    value = float(from.Number());
}

void Read(const FieldValue& from, double& value) {
    value = from.Number();
}

void Read(const FieldValue& from, std::string& value) {
    value = from.Text();
}

void Read(const FieldValue& from, Vec2& value) {
    ReadVector(from, value);
}

void Read(const FieldValue& from, Vec3& value) {
    ReadVector(from, value);
}

void Read(const FieldValue& from, Vec4& value) {
    ReadVector(from, value);
}

void Read(const FieldValue& from, Quat& value) {
    value = Euler(from.As<Vec3>());
}

void Read(const FieldValue& from, Rect& value) {
    const auto n = Numbers(from, 4, 4);
    value = Rect::FromSize({n[0], n[1]}, {n[2], n[3]});
}

// Two elements mean a colour and its alpha, so ["#FF0000", 0.5] is half-transparent red. The inner
// colour may take any of the accepted forms, and its own alpha is replaced.
void Read(const FieldValue& from, Color& value) {
    if (from.IsText()) {
        const std::optional<Color> parsed = Color::Parse(from.Text());
        if (!parsed)
            from.Fail("this is not a colour");
        value = *parsed;
    } else if (const auto parts = from.Elements(); parts.size() == 2) {
        value = parts[0].As<Color>().WithAlpha(parts[1].As<float>());
    } else {
        const auto n = Numbers(from, 3, 4);
        value = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
    }
}

void Read(const FieldValue& from, Curve& value) {
    value.keys.clear();
    for (const FieldValue& key : from.Elements()) {
        // A third number serves as both slopes unless a fourth follows: [1, 5, 2] has slope 2 on
        // both sides, [1, 5, 2, 3] has 2 in and 3 out. Equal times are refused as well as falling
        // ones.
        const auto n = Numbers(key, 2, 4);
        if (!value.keys.empty() && n[0] <= value.keys.back().time)
            key.Fail("the keys must be in order of time");
        value.keys.push_back({n[0], n[1], n.size() > 2 ? n[2] : 0, n.size() > 2 ? n.back() : 0});
    }
}

void Read(const FieldValue& from, LayerIndex& value) {
    value = from.As<int>();
    if (value.value < 0 || value.value >= LayerIndex::Count)
        from.Fail("there is no such layer");
}

// The value of "except" is itself read as a mask, so it may take any form accepted here. An object
// of another shape falls through to `Elements`, which fails.
void Read(const FieldValue& from, LayerMask& value) {
    if (from.Raw() == "all") {
        value = LayerMask::All();
    } else if (from.IsObject() && from.Raw().size() == 1 && from.Raw().contains("except")) {
        value = ~from.Members()[0].second.As<LayerMask>();
    } else {
        value = {};
        for (const FieldValue& layer : from.Elements())
            value = value | LayerMask::Of(layer.As<LayerIndex>());
    }
}

}  // namespace plinth::inline engine
