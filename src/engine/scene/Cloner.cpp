/*
 * Copies a tree of objects in two passes. CopyTree first builds the objects and components and
 * notes each source with its copy; CopyFields then fills in the fields, with a map from every
 * source to its copy at hand. The order matters, because a field may refer to something that comes
 * later in the tree.
 */
#include "engine/scene/Cloner.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"

namespace plinth::inline engine {

SceneObject& Instantiate(SceneObject& source, const Ref<SceneObject>& parent,
                         const std::function<void(SceneObject&)>& prepare) {
    return Cloner::Instantiate(source, parent, prepare);
}

SceneObject& Cloner::Instantiate(SceneObject& source, const Ref<SceneObject>& parent,
                                 const std::function<void(SceneObject&)>& prepare) {
    // Copied aside first: the parent may lie within the source.
    const std::unique_ptr<SceneObject> aside = SceneObject::MakeContainer();
    Cloner cloner;
    SceneObject& copy = cloner.CopyTree(source, *aside);
    cloner.CopyFields();
    copy.name += "(Clone)";
    // Stays set through the move to the new parent and through `prepare`, and is cleared just
    // before RefreshLive.
    copy.held = true;
    copy.SetParent(parent ? *parent : Service<Scenes>().Active().Container(), Keep::Local);

    try {
        if (prepare)
            prepare(copy);
    } catch (...) {
        // The copy belongs to its new parent by now, so the container set aside would no longer
        // free it.
        DestroyImmediate(copy);
        throw;
    }
    copy.held = false;
    copy.RefreshLive();
    return copy;
}

void Cloner::CopyChildren(SceneObject& source, SceneObject& target) {
    // One cloner for all the children, so that a single map covers them and siblings can refer to
    // each other.
    Cloner cloner;
    for (const auto& child : source.children)
        cloner.CopyTree(*child, target);
    cloner.CopyFields();
}

SceneObject& Cloner::CopyTree(SceneObject& source, SceneObject& parent) {
    SceneObject& copy = parent.AddChild(source.name);
    copy.layer = source.layer;
    copy.active = source.active;
    copy.localPosition = source.localPosition;
    copy.localRotation = source.localRotation;
    copy.localAngles = source.localAngles;
    copy.anglesAreCurrent = source.anglesAreCurrent;
    copy.localScale = source.localScale;
    // Noted before its children, so parents come first in the list: A with children B and C, and D
    // below B, gives A, B, D, C. OnFieldsSet relies on this order.
    objects.emplace_back(&source, &copy);

    for (const auto& child : source.children)
        CopyTree(*child, copy);
    // CopyFields pairs components by index, so the copy needs the same ones in the same order.
    for (const auto& component : source.components)
        copy.Attach(component->makeSameType).state.enabled = component->state.enabled;
    return copy;
}

void Cloner::CopyFields() {
    CloneMap map;
    for (auto [source, copy] : objects) {
        map.objects.emplace(Ref(source).Identity(), copy);
        for (std::size_t i = 0; i < source->components.size(); ++i)
            map.components.emplace(Ref(*source->components[i]).Identity(), copy->components[i].get());
    }
    for (auto [source, copy] : objects)
        for (std::size_t i = 0; i < source->components.size(); ++i)
            Fields::Of(*copy->components[i]).CopyFrom(Fields::Of(*source->components[i]), map);
    // A separate loop, so that no hook sees a copy whose fields are still to be set.
    for (auto [source, copy] : objects)
        copy->Notify(&Component::OnFieldsSet);
}

}  // namespace plinth::inline engine
