#pragma once

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

/// Builds and owns the templates of one source; `AssetSource::Template` is its front.
class TemplateLoader {
public:
    explicit TemplateLoader(AssetSource& source);

    SceneObject& Load(const std::string& path);

private:
    struct Pending {
        Component* component;
        Json* fields;
        std::string where;
    };

    void Build(Json& node, SceneObject& object, const std::string& file, std::vector<Pending>& pending);
    void ReadComponent(const Pending& pending);

    AssetSource& source;
    std::unique_ptr<SceneObject> container;
    std::map<std::pair<std::string, std::string>, Ref<SceneObject>> byThemeAndPath;
};

/// Reads a template's JSON with all its includes put in.
Json ExpandTemplate(const AssetSource& source, const std::string& path);

}  // namespace plinth::inline engine
