/*
 * Maintains the object tree and the `live` flag that tells whether an object's components run.
 * `AddChild` and `Detach` change ownership, raise the shared hierarchy count and notify the
 * components of the parent concerned. `SetActive` and `SetParent` end in `RefreshLive`, which
 * settles the flags of the whole subtree before it calls into components. Hooks may change the
 * tree, so the code holds handles or indices while it calls them. The watcher tables at the top
 * let other systems hear of single component types and of sibling reordering.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/HierarchyVersion.h"
#include "engine/scene/Scenes.h"
#include "engine/util/TypeName.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fmt/format.h>

namespace plinth::inline engine {
namespace {

// Templates may be built on workers.
std::atomic<std::uint64_t> hierarchyVersion;

/// A watched type and its watcher; the type is set last, so that a slot with a type is whole.
struct Watch {
    std::atomic<const std::type_info*> type;
    void (*watcher)(Component&) = nullptr;
};
std::array<Watch, 8> watches;
std::atomic<void (*)(SceneObject&)> orderWatcher;

/// The slot of that type, or else the first free one; null when neither is left.
Watch* SlotOf(const std::type_info& type) {
    // Slots fill from the front and are never freed, so no match can lie behind the first free
    // one.
    for (Watch& watch : watches) {
        const std::type_info* watched = watch.type.load(std::memory_order_acquire);
        if (!watched || *watched == type)
            return &watch;
    }
    return nullptr;
}

}  // namespace

// Relaxed order keeps the count itself exact, but does not make the tree change behind it visible
// to another thread.
std::uint64_t HierarchyVersion() {
    return hierarchyVersion.load(std::memory_order_relaxed);
}

void MarkHierarchyChanged() {
    hierarchyVersion.fetch_add(1, std::memory_order_relaxed);
}

// The first watcher of a type stays: a second call for that type returns without replacing it. A
// ninth distinct type throws.
void WatchComponentType(const std::type_info& type, void (*watcher)(Component&)) {
    Watch* watch = SlotOf(type);
    if (!watch)
        throw std::length_error("Too many component types are watched");
    if (watch->type.load(std::memory_order_relaxed))
        return;
    watch->watcher = watcher;
    watch->type.store(&type, std::memory_order_release);
}

void WatchSiblingOrder(void (*watcher)(SceneObject& parent)) {
    orderWatcher.store(watcher, std::memory_order_release);
}

// Goes by the component's dynamic type, so watching a base class does not catch what derives from
// it. `SlotOf` may return a free slot, hence the second look at its type.
void TellComponentWatcher(Component& component) {
    if (const Watch* watch = SlotOf(typeid(component)); watch && watch->type.load(std::memory_order_relaxed))
        watch->watcher(component);
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    MarkHierarchyChanged();
}

// While `held` is set, `UpdateLive` keeps the container and so all below it from going live.
// Clearing it takes effect only with the next `RefreshLive`.
std::unique_ptr<SceneObject> SceneObject::MakeContainer() {
    std::unique_ptr<SceneObject> container(new SceneObject(""));
    container->held = true;
    return container;
}

SceneObject& SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = (parent ? *parent : Service<Scenes>().Active().Container()).AddChild(std::move(name));
    // A new object is active and not held, so its flag is simply its parent's.
    object.live = object.parent->live;
    return object;
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(LayerIndex value) {
    if (value.value < 0 || value.value >= LayerIndex::Count)
        throw std::out_of_range(fmt::format("There is no layer {}", value.value));
    if (std::exchange(layer, value) != value)
        Notify(&Component::OnLayerChanged);
}

void SceneObject::SetLayerRecursively(LayerIndex value) {
    ForEachDescendant([&](SceneObject& object) { object.SetLayer(value); });
}

// `live` is only set when everything above is active, so it saves the walk. The walk itself
// ignores `held`, which is why a template can answer true.
bool SceneObject::ActiveInHierarchy() const {
    return live || (active && (!parent || parent->ActiveInHierarchy()));
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value)
        RefreshLive();
}

// Flags first and hooks afterwards, so that a hook sees the whole subtree in its new state and may change it.
void SceneObject::RefreshLive() {
    // Handles, because a hook may destroy a component that is still waiting in the list; it then
    // tests false and is skipped.
    std::vector<Ref<Component>> changed;
    UpdateLive(changed);
    for (const auto& component : changed)
        if (component)
            component->Create();
    // A second loop, so that every surviving component has had its `Create` call before the first
    // `Refresh`.
    for (const auto& component : changed)
        if (component)
            component->Refresh();
}

void SceneObject::UpdateLive(std::vector<Ref<Component>>& changed) {
    const bool wanted = active && !held && (!parent || parent->live);
    // Children depend on this object only through `live`, so an unchanged flag ends the descent.
    // When a parent is switched off, a child that was already inactive goes from false to false
    // and its subtree is left alone.
    if (std::exchange(live, wanted) == wanted)
        return;
    for (const auto& component : components)
        changed.emplace_back(*component);
    for (const auto& child : children)
        child->UpdateLive(changed);
}

// An object without a parent of its own is a container, which callers are not shown.
Ref<SceneObject> SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

// All checks come before the first change, so a throw leaves the tree as it was. The object must
// have a parent already, which a container does not.
void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    if (IsExpired())
        detail::ThrowMissingReference();

    SceneObject* target = newParent.Get();
    // Climbs to the container at the root, which keeps the object in its present scene rather than
    // the active one.
    if (!target)
        for (target = parent; target->parent;)
            target = target->parent;
    if (target == parent)
        return;
    if (target->IsWithin(*this))
        throw std::invalid_argument(fmt::format("\"{}\" cannot become its own descendant", Path()));

    // Read while the old parent is still linked, since the world placement depends on it.
    const WorldPlacement before = Placed();
    // `Detach` notifies the old parent before the object joins the new one, so those hooks find it
    // in neither list. It arrives as the last sibling.
    target->children.push_back(Detach());
    parent = target;
    if (keep == Keep::World)
        Reexpress(before);
    MarkMoved();
    for (const auto& component : components)
        component->OnParentChanged(keep);
    parent->Notify(&Component::OnChildrenChanged);
    // Comes last, so the hooks above still see the `live` value from under the old parent.
    RefreshLive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw MissingReference(fmt::format("\"{}\" has no child {}", Path(), index));
    return *children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> copy;
    copy.reserve(children.size());
    for (const auto& child : children)
        copy.emplace_back(*child);
    return copy;
}

// From the back, where recently added and raised objects are.
int SceneObject::SiblingIndex() const {
    int index = parent ? parent->ChildCount() - 1 : 0;
    // Index 0 is taken without a comparison, which relies on the object being in its parent's
    // list.
    while (index > 0 && parent->children[index].get() != this)
        --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent)
        return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to)
        return;
    // With A B C D, moving B to 3 rotates the last three to give A C D B; moving D to 1 gives A D
    // B C. The others keep their order.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    // A registered watcher is told the parent instead of the hierarchy count being raised, so a
    // mere reorder then leaves `HierarchyVersion` unchanged.
    if (const auto watcher = orderWatcher.load(std::memory_order_acquire))
        watcher(*parent);
    else
        MarkHierarchyChanged();
    parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // For "a/b" the step is "a" and the rest "b" is looked up from the match; without a slash the
    // match is the result.
    const auto follow = [&](const SceneObject& next) -> Ref<SceneObject> {
        return slash == path.npos ? const_cast<SceneObject&>(next) : next.FindChild(path.substr(slash + 1));
    };

    if (step == ".")
        return follow(*this);
    if (step == "..")
        return parent ? follow(*parent) : nullptr;
    // Siblings may share a name. If the first "a" has no "b" below it, the next "a" is tried.
    for (const auto& child : children)
        if (child->name == step)
            if (Ref<SceneObject> found = follow(*child))
                return found;
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) {
    Ref<SceneObject> found;
    // The assignment is part of the test: an expired object gives an empty handle, so the search
    // goes on past it.
    AnyDescendant([&](SceneObject& object) { return object.name == descendantName && (found = object); });
    return found;
}

SceneObject& SceneObject::Require(std::string_view pathOrName) {
    Ref<SceneObject> found = FindChild(pathOrName);
    if (!found && !(found = FindDescendant(pathOrName)))
        throw MissingReference(fmt::format("\"{}\" has no \"{}\"", Path(), pathOrName));
    return *found;
}

// Does not set `live`, which `Create` does afterwards. The returned reference survives growth of
// the list, as the list holds pointers.
SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    MarkHierarchyChanged();
    Notify(&Component::OnChildrenChanged);
    return child;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    MarkHierarchyChanged();
    // The link is cleared and the list shortened before the hooks run, so the old parent's
    // components see the object gone.
    std::exchange(parent, nullptr)->Notify(&Component::OnChildrenChanged);
    return self;
}

// Runs no hooks, which lets `AddComponent` call `Construct` before the component's first
// `Refresh`.
Component& SceneObject::Attach(ComponentMaker make) {
    Component& component = *components.emplace_back(make());
    component.owningObject = this;
    component.makeSameType = make;
    MarkHierarchyChanged();
    return component;
}

// Goes by index because a hook may add a component and reallocate the list. One added that way is
// called too.
void SceneObject::Notify(void (Component::*hook)()) {
    for (std::size_t i = 0; i < components.size(); ++i)
        (*components[i].*hook)();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw MissingReference(fmt::format("\"{}\" has no {}", Path(), ShortTypeName(type)));
}

}  // namespace plinth::inline engine
