/*
 * Reads the renderer and pipeline files. RendererData::Load makes one feature for each member of
 * its file, through ReadFeature and MakeFeature, while PipelineSettings::Load lets Fields fill a
 * fresh object whose initial values are the defaults. A feature must exist before its settings can
 * be read, so its type is looked up first.
 */
#include "engine/render/PipelineSettings.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"
#include "engine/render/features/DepthFeature.h"
#include "engine/render/features/LightShaftFeature.h"
#include "engine/render/features/OcclusionFeature.h"
#include "engine/render/features/OutlineFeature.h"
#include "engine/render/features/ReflectionFeature.h"

namespace plinth::inline engine {
namespace {

std::shared_ptr<RenderFeature> MakeFeature(const FieldValue& type) {
    if (type.Text() == "Depth")
        return std::make_shared<DepthFeature>();
    if (type.Text() == "Occlusion")
        return std::make_shared<OcclusionFeature>();
    if (type.Text() == "Outline")
        return std::make_shared<OutlineFeature>();
    if (type.Text() == "Reflection")
        return std::make_shared<ReflectionFeature>();
    if (type.Text() == "LightShafts")
        return std::make_shared<LightShaftFeature>();
    // Nothing is returned after this, so Fail has to throw.
    type.Fail("there is no such kind of feature");
}

std::shared_ptr<RenderFeature> ReadFeature(const std::string& name, const FieldValue& from) {
    // Searches for the type, which may stand after other settings, and returns as soon as that
    // feature has been read.
    for (const auto& [key, value] : from.Members()) {
        if (key != "type")
            continue;

        auto feature = MakeFeature(value);
        feature->name = name;
        Fields fields = Fields::Of(*feature);
        fields("active", feature->active);
        // The type has been used already; this handler names the key but does nothing with it.
        fields.ReadOnly("type", [](const FieldValue&) {});
        fields.ReadFrom(from);
        return feature;
    }
    from.Fail("a feature needs a \"type\"");
}

}  // namespace

RendererDataPtr RendererData::Load(AssetSource& source, const std::string& path) {
    const Json json = source.ReadJson(path);
    auto data = std::make_shared<RendererData>();
    // Keeps the order of the members, which decides the order of drawing within a stage.
    for (const auto& [name, feature] : FieldValue(json, source, path).Members())
        data->features.push_back(ReadFeature(name, feature));
    return data;
}

void ShadowSettings::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("resolution", resolution);
    fields("distance", distance);
    fields("split", split);
}

PipelineSettingsPtr PipelineSettings::Load(AssetSource& source, const std::string& path) {
    auto settings = std::make_shared<PipelineSettings>();
    Fields fields;
    fields("shadows", settings->shadows);
    fields("antiAliasing", settings->antiAliasing);
    fields("layDepthFirst", settings->layDepthFirst);
    fields("renderers", settings->renderers);
    fields.ReadFrom({source.ReadJson(path), source, path});
    return settings;
}

}  // namespace plinth::inline engine
