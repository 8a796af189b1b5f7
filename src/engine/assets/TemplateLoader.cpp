/*
 * Turns a template's JSON into scene objects, once for each theme and path. `Load` expands the
 * includes, applies the theme and lets `Build` create the objects and attach their components.
 * `Build` only notes where the fields of each component are; `ReadComponent` reads them when the
 * tree is complete, and `OnFieldsSet` follows after the last one.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Json.h"
#include "engine/assets/Theme.h"

#include <fmt/format.h>

namespace plinth::inline engine {

TemplateLoader::TemplateLoader(AssetSource& source) : source(source), container(SceneObject::MakeContainer()) {}

// All objects and components exist before any field is read, so that references can point anywhere.
SceneObject& TemplateLoader::Load(const std::string& path) {
    // A reference into a `std::map` survives later insertions, so it stays valid if another
    // template is loaded meanwhile.
    Ref<SceneObject>& cached = byThemeAndPath[{Theme::Name(), path}];
    if (cached)
        return *cached;

    Json json = ExpandTemplate(source, path);
    Theme::Apply(json, path);

    SceneObject& top = container->AddChild(std::filesystem::path(path).stem());
    // Set before the building, so a nested `Load` of the same theme and path gets this object
    // instead of starting over.
    cached = top;
    try {
        // The entries point into `json`, so it must neither change its structure nor go away until
        // all of them are read.
        std::vector<Pending> pending;
        Build(json, top, path, pending);
        for (const Pending& component : pending)
            ReadComponent(component);
        top.ForEachDescendant([](SceneObject& object) { object.Notify(&Component::OnFieldsSet); });
    } catch (...) {
        top.Detach();
        throw;
    }
    return top;
}

void TemplateLoader::Build(Json& node, SceneObject& object, const std::string& file, std::vector<Pending>& pending) {
    // The name comes first because `where` contains the object's path, and children are created
    // with an empty name.
    if (node.contains("name"))
        object.SetName(FieldValue(node["name"], source, file + ": name").Text());
    const std::string where = fmt::format("{}: {}", file, object.Path());
    const auto& [makers, content, installed] = Service<ComponentRegistry>();
    const auto* bundle = dynamic_cast<const AssetBundle*>(&source);
    // Call it only after testing `bundle`, which it dereferences. Components in `content` may
    // appear in any file of a bundle, those in `installed` only in its scenes; sources that are
    // not bundles are not restricted.
    const auto allowed = [&](const std::string& key) {
        return content.contains(key) || (installed.contains(key) && bundle->IsScene(file));
    };

    for (const auto& [key, value] : FieldValue(node, source, where).Members()) {
        if (key == "active")
            object.SetActive(value.As<bool>());
        else if (key == "layer")
            object.SetLayer(value.As<LayerIndex>());
        else if (key == "position")
            object.SetLocalPosition(value.As<Vec3>());
        else if (key == "rotation")
            object.SetLocalEulerAngles(value.As<Vec3>());
        else if (key == "scale")
            object.SetLocalScale(value.As<Vec3>());
        else if (bundle && makers.contains(key) && !allowed(key))
            value.Fail("a bundle cannot use this component");
        else if (const auto maker = makers.find(key); maker != makers.end())
            pending.push_back({&object.Attach(maker->second), &node[key], fmt::format("{}.{}", where, key)});
        else if (key != "name" && key != "children")
            value.Fail("there is no such key or component");
    }

    if (node.contains("children")) {
        for (Json& child : node["children"]) {
            SceneObject& childObject = object.AddChild("");
            // Inherited before `Build`, so the child's own "layer" can still replace it. Under a
            // parent on layer 3, a child that names none is on 3, and so are its children.
            childObject.layer = object.layer;
            Build(child, childObject, file, pending);
        }
    }
}

void TemplateLoader::ReadComponent(const Pending& pending) {
    Component& component = *pending.component;
    Fields fields = Fields::Of(component);
    // Added to what `Fields::Of` gives, so that "enabled" can stand among the fields of each
    // component.
    fields.ReadOnly("enabled", [&](const FieldValue& value) { component.SetEnabled(value.As<bool>()); });
    fields.ReadFrom(FieldValue(*pending.fields, source, pending.where, &component.Object()));
}

}  // namespace plinth::inline engine
