#pragma once

#include "content/kit/BundleWriter.h"
#include "engine/assets/Json.h"

namespace plinth::content {

/// Materials that show a shape's vertex colours.
constexpr const char *MattePaint = "facilities/Paint.json", *GlossPaint = "facilities/Gloss.json";

/// Writes a model's mesh, and returns a template that has it at "Center/Model", where facilities look for it.
inline Json CenteredTemplate(BundleWriter& bundle, const std::string& name, const Model& model) {
    Json node = bundle.AddModel(name, model);
    node["name"] = "Model";
    const Json center{{"name", "Center"}, {"children", Json::array({node})}};
    return {{"children", Json::array({center})}};
}

}  // namespace plinth::content
