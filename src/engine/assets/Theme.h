#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/math/Color.h"

#include <memory>

namespace plinth::inline engine {

/// The values that templates name as "@name": colours, sizes, styles. See docs/templates.md.
class Theme {
public:
    /// Uses "themes/<name>.json" over "themes/base.json" for whatever is loaded from now on.
    static void Select(const std::string& name);
    /// Empty until one is selected; the base values are in use then.
    static const std::string& Name();
    /// Throws `AssetError` for an unknown name, which is given without the "@".
    static Color ColorOf(std::string_view name);

    /// Replaces each "@name" in `json`, and folds each "style" into the object that has it. `file` is for messages.
    static void Apply(Json& json, const std::string& file);

private:
    const Json& Values();

    std::string name;
    std::shared_ptr<Json> values;
};

}  // namespace plinth::inline engine
