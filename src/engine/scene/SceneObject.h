#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace plinth::inline engine {

/// Whether a search goes into inactive objects.
enum class Inactive { Skip, Include };

/// A node of a scene or template: a name, a placement, components and children. Its parent or scene owns it; everyone
/// else holds a `Ref`. World values are current the moment anything above them changes.
class SceneObject final : public Tracked {
public:
    /// An empty object at its parent's origin, on layer 0; without a parent, at the top of the active scene.
    static SceneObject& Create(std::string name, const Ref<SceneObject>& parent = {});
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "top/child/this", for messages.
    std::string Path() const;

    LayerIndex Layer() const { return layer; }
    void SetLayer(LayerIndex value);
    void SetLayerRecursively(LayerIndex value);

    bool ActiveSelf() const { return active; }
    /// This object and all above it are active. Also true in a template.
    bool ActiveInHierarchy() const;
    /// Active in the hierarchy of a scene, so that its components run.
    bool IsLive() const { return live; }
    /// Runs the enable and disable hooks at once.
    void SetActive(bool value);

    // Hierarchy

    /// Empty at the top of a scene.
    Ref<SceneObject> Parent() const;
    /// An empty parent means the top of the object's scene.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return int(children.size()); }
    /// Throws `MissingReference` when out of range.
    SceneObject& Child(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Follows "child/grandchild", through inactive objects too; ".." is the parent.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first of that name in hierarchy order, among this object and all below it, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName);
    /// `FindChild`, or failing that `FindDescendant`. Throws `MissingReference` naming what is missing.
    SceneObject& Require(std::string_view pathOrName);
    /// The component of the object that `Require` finds; by default of this one.
    template <class T>
    T& Require(std::string_view pathOrName = ".") {
        SceneObject& found = Require(pathOrName);
        if (T* component = found.TryGet<T>())
            return *component;
        found.ThrowMissing(typeid(T));
    }

    /// Visits this object and all below it in hierarchy order. `visit` must not change the hierarchy.
    template <class Visit>
    void ForEachDescendant(const Visit& visit, Inactive inactive = Inactive::Include) {
        AnyDescendant([&](SceneObject& object) { return visit(object), false; }, inactive);
    }
    /// The same, stopping at the first object for which `test` is true.
    template <class Test>
    bool AnyDescendant(const Test& test, Inactive inactive = Inactive::Include) {
        if (inactive == Inactive::Skip && !active)
            return false;
        if (test(*this))
            return true;
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->AnyDescendant(test, inactive))
                return true;
        return false;
    }

    // Components. `T` may also be a base class or an interface.

    /// Adds a `T`, passes any arguments to its `Construct`, and then runs its hooks.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        T& component = static_cast<T&>(Attach(&MakeComponent<T>));
        if constexpr (sizeof...(Args) > 0)
            component.Construct(std::forward<Args>(args)...);
        component.Component::Refresh();
        return component;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = TryGet<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (T* match = As<T>(component.get()))
                return {match, *component};
        return {};
    }
    /// `GetComponent` without the cost of a handle, for walks over many objects. Not to be stored.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components)
            if (T* match = As<T>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// Depth first, starting with this object.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        Ref<T> found;
        AnyDescendant([&](SceneObject& object) { return bool(found = object.GetComponent<T>()); }, inactive);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        ForEachDescendant([&](SceneObject& object) { object.Collect(found); }, inactive);
        return found;
    }
    /// Upwards, starting with this object, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent)
            if (Ref<T> found = object->GetComponent<T>())
                return found;
        return {};
    }

    // Placement relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    /// Angles that were set read back as they were, wrapped into [0, 360).
    Vec3 LocalEulerAngles() const;
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalScale(Vec3 value);

    // Placement in the world

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// Along the object's own axes; exact unless a parent's uneven scale shears it.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    const Mat4& LocalToWorld() const { return Placed().matrix; }
    /// An axis scaled to nothing maps to 0.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// Directions ignore scale.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = axis::Up) { SetRotation(LookRotation(point - Position(), up)); }
    /// Moves along the object's own axes, ignoring scale.
    void Translate(Vec3 offset) { SetPosition(Position() + TransformDirection(offset)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

    using ComponentMaker = std::unique_ptr<Component> (*)();
    template <class T>
    static std::unique_ptr<Component> MakeComponent() {
        return std::make_unique<T>();
    }

private:
    friend class Cloner;
    friend class Scene;
    friend class Scenes;
    friend class TemplateLoader;
    friend class World;

    struct WorldPlacement {
        Mat4 matrix;
        Quat rotation;
        Vec3 mirror{1};  // The signs of all scales down to this object, multiplied.
    };

    explicit SceneObject(std::string name);
    /// The unseen object that holds the top objects of a scene or of a set of templates. It starts held.
    static std::unique_ptr<SceneObject> MakeContainer();

    SceneObject& AddChild(std::string childName);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(ComponentMaker make);
    void RefreshLive();
    void UpdateLive(std::vector<Ref<Component>>& changed);
    void Notify(void (Component::*hook)());
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (T* match = As<T>(component.get()))
                found.emplace_back(match, *component);
    }

    /// A final type can only be the component's own, which is cheaper to ask than a search of its bases;
    /// walks over the canvases ask it of every object.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T>)
            return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }

    const WorldPlacement& Placed() const {
        if (moved)
            Place();
        return placement;
    }
    void Place() const;
    void MarkMoved();
    void Reexpress(const WorldPlacement& wanted);

    std::string name;
    LayerIndex layer;
    bool active = true, live = false;
    bool held = false;  // Kept from going live: a template, or an object still being prepared or being destroyed.
    mutable bool moved = true;

    Vec3 localPosition, localScale{1};
    Quat localRotation;
    Vec3 localAngles;
    bool anglesAreCurrent = true;
    mutable WorldPlacement placement;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

/// Copies an object, from a scene or a template, with all below it. References within it point into the copy, whose
/// name ends in "(Clone)" and whose local placement is the source's. `prepare` runs before any hook: call `Construct`
/// there.
SceneObject& Instantiate(SceneObject& source, const Ref<SceneObject>& parent = {},
                         const std::function<void(SceneObject&)>& prepare = {});

/// Copies the object of `source`, passes any arguments to the copy's `Construct` before the hooks run, and returns it.
template <std::derived_from<Component> T, class... Args>
T& Instantiate(T& source, const Ref<SceneObject>& parent = {}, Args&&... args) {
    T* copy = nullptr;
    Instantiate(source.Object(), parent, [&](SceneObject& object) {
        copy = &object.Require<T>();
        if constexpr (sizeof...(Args) > 0)
            copy->Construct(std::forward<Args>(args)...);
    });
    return *copy;
}

/// Destroys at the end of the frame. Harmless when the target is already gone.
void Destroy(const Ref<SceneObject>& object);
void Destroy(const Ref<Component>& component);
/// Destroys now. The memory stays until the end of the frame, so a running handler of the target can finish.
void DestroyImmediate(const Ref<SceneObject>& object);
void DestroyImmediate(const Ref<Component>& component);

}  // namespace plinth::inline engine
