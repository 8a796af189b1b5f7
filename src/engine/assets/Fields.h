#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/EnumNames.h"
#include "engine/util/OrderedMap.h"

#include <unordered_map>

namespace plinth::inline engine {

/// A piece of a JSON asset on its way into a field. It knows where it came from, for messages and references.
///
/// To make a type readable, give it a `Describe(Fields&)` method, or put `void Read(const FieldValue&, T&)` beside it.
class FieldValue {
public:
    FieldValue(const Json& json, AssetSource& source, std::string where, SceneObject* object = nullptr)
        : json(&json), source(&source), where(std::move(where)), object(object) {}

    const Json& Raw() const { return *json; }
    AssetSource& Source() const { return *source; }
    /// Throws `AssetError`, naming the file and the path.
    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;

    // These fail on a value of another kind.
    const std::string& Text() const;
    double Number() const;
    std::vector<FieldValue> Elements() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;
    /// The object that the text names: see docs/templates.md.
    SceneObject& Target() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

private:
    const Json* json;
    AssetSource* source;
    std::string where;
    SceneObject* object;
};

/// What became what in a copy, by the identity of the original.
struct CloneMap {
    std::unordered_map<const void*, SceneObject*> objects;
    std::unordered_map<const void*, Component*> components;
};

/// The one list of a type's fields, which both loads it and clones it:
///
///     void Spinner::Describe(Fields& fields) {
///         fields("speed", speed);
///         fields("target", target);
///         fields.CopyOnly(turns);
///     }
class Fields {
public:
    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// A field that templates may set. `name` must outlive the list.
    template <class T>
    void operator()(std::string_view name, T& value);
    /// State that clones inherit but that no template sets.
    template <class T>
    void CopyOnly(T& value);
    /// A key that templates may give, which `read` turns into other fields. It is not copied.
    void ReadOnly(std::string_view name, std::function<void(const FieldValue&)> read);

    /// Sets the fields that `object` gives, in the order of this list. Any other key is an error.
    void ReadFrom(const FieldValue& object) const;
    void CopyFrom(const Fields& original, const CloneMap& map) const;

private:
    struct Field {
        std::string_view name;
        void* value = nullptr;
        std::function<void(const FieldValue&)> read;
        void (*copy)(void* to, const void* from, const CloneMap&) = nullptr;
    };

    std::vector<Field> list;
};

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

void Read(const FieldValue& from, bool& value);
void Read(const FieldValue& from, int& value);
void Read(const FieldValue& from, float& value);
void Read(const FieldValue& from, double& value);
void Read(const FieldValue& from, std::string& value);
/// A list of numbers, or one number for all.
void Read(const FieldValue& from, Vec2& value);
void Read(const FieldValue& from, Vec3& value);
void Read(const FieldValue& from, Vec4& value);
/// Euler angles.
void Read(const FieldValue& from, Quat& value);
/// [x, y, width, height].
void Read(const FieldValue& from, Rect& value);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a] or [colour, alpha].
void Read(const FieldValue& from, Color& value);
/// Keys [time, value] with flat slopes, [time, value, slope] or [time, value, inSlope, outSlope].
void Read(const FieldValue& from, Curve& value);
void Read(const FieldValue& from, LayerIndex& value);
/// A list of layers, "all", or {"except": [layers]}.
void Read(const FieldValue& from, LayerMask& value);

template <NamedEnum E>
void Read(const FieldValue& from, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(from.Text());
    if (!parsed)
        from.Fail("\"" + from.Text() + "\" is not one of the choices");
    value = *parsed;
}

template <Described T>
void Read(const FieldValue& from, T& value) {
    Fields::Of(value).ReadFrom(from);
}

template <class T>
void Read(const FieldValue& from, std::optional<T>& value) {
    value = from.IsNull() ? std::nullopt : std::optional(from.As<T>());
}

template <class T>
void Read(const FieldValue& from, std::vector<T>& value) {
    value.clear();
    for (const FieldValue& element : from.Elements())
        value.push_back(element.As<T>());
}

template <class T, std::size_t Size>
void Read(const FieldValue& from, std::array<T, Size>& value) {
    const std::vector<FieldValue> elements = from.Elements();
    if (elements.size() != Size)
        from.Fail("expected " + std::to_string(Size) + " elements");
    for (std::size_t i = 0; i < Size; ++i)
        Read(elements[i], value[i]);
}

template <class T>
void Read(const FieldValue& from, OrderedMap<std::string, T>& value) {
    for (const auto& [key, member] : from.Members())
        Read(member, value[key]);
}

/// The path of an asset; see `AssetSource::Load`.
template <class T>
void Read(const FieldValue& from, std::shared_ptr<T>& value) {
    value = from.IsNull() ? nullptr : from.Source().Load<std::remove_const_t<T>>(from.Text());
}

template <class T>
void Read(const FieldValue& from, Ref<T>& value) {
    if (from.IsNull())
        value = nullptr;
    else if constexpr (std::same_as<T, SceneObject>)
        value = from.Target();
    else if (!(value = from.Target().GetComponent<T>()))
        from.Fail("\"" + from.Text() + "\" lacks the component that this field needs");
}

namespace detail {

template <class T>
constexpr bool IsRef = false;
template <class T>
constexpr bool IsRef<Ref<T>> = true;

/// Points the references in a copied value into the copy.
template <class T>
void Remap(T& value, const CloneMap& map) {
    if constexpr (std::same_as<T, Ref<SceneObject>>) {
        if (const auto copy = map.objects.find(value.Identity()); copy != map.objects.end())
            value = copy->second;
    } else if constexpr (IsRef<T>) {
        if (const auto copy = map.components.find(value.Identity()); copy != map.components.end())
            value = {dynamic_cast<decltype(value.Get())>(copy->second), *copy->second};
    } else if constexpr (Described<T>) {
        const Fields fields = Fields::Of(value);
        fields.CopyFrom(fields, map);
    } else if constexpr (requires { value.second; }) {
        Remap(value.second, map);
    } else if constexpr (requires { value.has_value(); }) {
        if (value)
            Remap(*value, map);
    } else if constexpr (requires { &*value.begin(); }) {
        for (auto& element : value)
            Remap(element, map);
    }
}

}  // namespace detail

template <class T>
void Fields::CopyOnly(T& value) {
    list.push_back({.value = &value, .copy = [](void* to, const void* from, const CloneMap& map) {
                        if (to != from)
                            *static_cast<T*>(to) = *static_cast<const T*>(from);
                        detail::Remap(*static_cast<T*>(to), map);
                    }});
}

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    CopyOnly(value);
    list.back().name = name;
    list.back().read = [&value](const FieldValue& from) { Read(from, value); };
}

}  // namespace plinth::inline engine
