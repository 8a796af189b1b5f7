/*
 * Parses the host's JSON once and looks settings up by dotted path. The tree is shared and
 * constant, so copies of a `Settings` are cheap and read the same values. A default-made one has
 * no tree and gives only fallbacks.
 */
#include "engine/system/Settings.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/assets/Json.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline engine {

// The parser's own message is left out: it quotes the text, which may hold secrets.
Settings Settings::Parse(std::string_view json) {
    Settings settings;
    try {
        settings.root = std::make_shared<Json>(Json::parse(json));
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument(fmt::format("The settings are not valid JSON, at byte {}", error.byte));
    }
    // Valid JSON may also be a bare number, string or array, in which no named setting could be
    // found.
    if (!settings.root->is_object())
        throw std::invalid_argument("The settings must be a JSON object");
    return settings;
}

const Settings& Settings::Current() {
    return Engine::Current().Options().settings;
}

template <class T>
T Settings::Read(std::string_view key, T fallback) const {
    // Turns the key into a JSON pointer: "analytics.region" becomes "/analytics/region".
    std::string path = "/" + std::string(key);
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer(path);
    // `at` throws for an absent path, so `contains` has to come first.
    if (!root || !root->contains(pointer) || root->at(pointer).is_null())
        return fallback;
    try {
        return root->at(pointer).get<T>();
    } catch (const Json::type_error&) {
        throw std::invalid_argument(fmt::format("The setting \"{}\" has the wrong type", key));
    }
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a `std::string` so that `T` is a type that owns the text read.
    return Read(key, std::string(fallback));
}

double Settings::Number(std::string_view key, double fallback) const {
    return Read(key, fallback);
}

bool Settings::Flag(std::string_view key, bool fallback) const {
    return Read(key, fallback);
}

}  // namespace plinth::inline engine
