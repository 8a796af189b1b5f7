/*
 * Replaces "@name" strings in JSON with values of the selected theme and folds styles into their
 * objects. The values are read at the first use after `Select` and kept until the next one.
 */
#include "engine/assets/Theme.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"

#include <fmt/format.h>

namespace plinth::inline engine {

namespace {

constexpr int DeepestAlias = 16;

// The object's own members win: {"style": {"size": 10, "bold": true}, "size": 12} becomes size 12
// and bold. A style that is not an object stays where it is.
void FoldStyle(Json& object) {
    const auto style = object.find("style");
    if (style == object.end() || !style->is_object())
        return;
    Json styled = std::move(*style);
    object.erase(style);
    styled.update(object);
    object = std::move(styled);
}

void Substitute(Json& json, const Json& values, const std::string& file, int depth) {
    if (json.is_structured()) {
        for (Json& member : json)
            Substitute(member, values, file, depth);
        // Folded after the members are substituted, since "style" may itself have been an "@name"
        // until then.
        FoldStyle(json);
        return;
    }

    const auto* text = json.get_ptr<const std::string*>();
    if (!text || !text->starts_with('@'))
        return;
    // A doubled sign escapes: "@@home" becomes the plain text "@home".
    if (text->starts_with("@@")) {
        json = text->substr(1);
        return;
    }
    const auto value = values.find(text->substr(1));
    // `depth` counts the aliases followed, not the nesting of the JSON, so values that name each
    // other in a circle end here.
    if (value == values.end() || depth > DeepestAlias)
        throw AssetError(fmt::format("{}: the theme has no value \"{}\"", file, *text));
    json = *value;
    Substitute(json, values, file, depth + 1);
}

}  // namespace

void Theme::Select(const std::string& name) {
    Theme& theme = Service<Theme>();
    theme.name = name;
    theme.values = nullptr;
}

const std::string& Theme::Name() {
    return Service<Theme>().name;
}

Color Theme::ColorOf(std::string_view name) {
    Json value = fmt::format("@{}", name);
    Apply(value, "theme");
    return FieldValue(value, BuiltInAssets(), "theme").As<Color>();
}

void Theme::Apply(Json& json, const std::string& file) {
    Substitute(json, Service<Theme>().Values(), file, 0);
}

const Json& Theme::Values() {
    if (!values) {
        // `update` replaces whole top-level members, so an object in the selected theme hides the
        // base's object of that name entirely.
        Json merged = BuiltInAssets().ReadJson("themes/base.json");
        if (!name.empty())
            merged.update(BuiltInAssets().ReadJson("themes/" + name + ".json"));
        values = std::make_shared<Json>(std::move(merged));
    }
    return *values;
}

}  // namespace plinth::inline engine
